#pragma once

#include "meter/session/call_session.h"
#include "meter/ui/clock/tick_count_extension.h"

// The program's clock: the platform's time of day and date, and its tick count. The platform
// gives time and date in one reading; the date that follows a time of day is the one of that
// same reading, so a pair read across midnight never joins one day's time with the next
// day's date. The tick count (milliseconds since the system started, sleep included) is not
// moved by any setting of the clock; before Windows Vista it is the 32-bit one, extended. The
// zone's offset is the local time of the clock reading less the universal time read right after
// it, to the nearest minute.
class PlatformClock : public ClockSource {
public:
    ClockReading readClock() override;
    CalendarReading readCalendar() override;
    TickCount readTickCount() override;
    std::int32_t readZoneOffset() override { return zoneOffsetOfLastClock_; }

private:
    CalendarReading dateOfLastClock_;
    bool dateOfLastClockPending_ = false;
    std::int32_t zoneOffsetOfLastClock_ = 0;
    TickCountExtension extension_;
};
