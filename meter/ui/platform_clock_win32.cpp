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

namespace {

using TickCount64Function = ULONGLONG(WINAPI*)();

// GetTickCount64 (Windows Vista and later), or nullptr where the system lacks it.
TickCount64Function tickCount64() {
    static const auto function = reinterpret_cast<TickCount64Function>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetTickCount64")));
    return function;
}

} // namespace

TickCount PlatformClock::readTickCount() {
    if (TickCount64Function function = tickCount64())
        return function();
    return extension_.extend(GetTickCount());
}
