#pragma once

#include "meter/session/call_session.h"

// The program's clock: the platform's time of day and date, each read when asked.
class PlatformClock : public ClockSource {
public:
    ClockReading readClock() override;
    CalendarReading readCalendar() override;
};
