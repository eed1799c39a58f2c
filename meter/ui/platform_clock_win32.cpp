#include "meter/ui/platform_clock.h"

#include <windows.h>

ClockReading PlatformClock::readClock() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wHour, now.wMinute, now.wSecond,
            static_cast<std::uint16_t>(now.wMilliseconds / 10)};
}

CalendarReading PlatformClock::readCalendar() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wDayOfWeek};
}
