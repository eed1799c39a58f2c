#pragma once

#include "meter/session/call_session.h"

// The program's clock: the platform's time of day and date. The platform gives both in one
// reading; the date that follows a time of day is the one of that same reading, so a pair
// read across midnight never joins one day's time with the next day's date.
class PlatformClock : public ClockSource {
public:
    ClockReading readClock() override;
    CalendarReading readCalendar() override;

private:
    CalendarReading dateOfLastClock_;
    bool dateOfLastClockPending_ = false;
};
