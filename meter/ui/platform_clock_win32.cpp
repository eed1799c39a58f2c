#include "meter/ui/platform_clock.h"

#include <windows.h>

namespace {

CalendarReading dateOf(const SYSTEMTIME& now) {
    return {now.wYear, now.wMonth, now.wDay, now.wDayOfWeek};
}

} // namespace

ClockReading PlatformClock::readClock() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    dateOfLastClock_ = dateOf(now);
    dateOfLastClockPending_ = true;
    return {now.wHour, now.wMinute, now.wSecond,
            static_cast<std::uint16_t>(now.wMilliseconds / 10)};
}

CalendarReading PlatformClock::readCalendar() {
    if (dateOfLastClockPending_) {
        dateOfLastClockPending_ = false;
        return dateOfLastClock_;
    }
    SYSTEMTIME now;
    GetLocalTime(&now);
    return dateOf(now);
}

TickCount PlatformClock::readTickCount() {
    return GetTickCount64();
}
