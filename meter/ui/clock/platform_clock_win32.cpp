#include "meter/ui/clock/platform_clock.h"

#include <windows.h>

namespace {

CalendarReading dateOf(const SYSTEMTIME& now) {
    return {now.wYear, now.wMonth, now.wDay, now.wDayOfWeek};
}

std::int64_t millisecondsOf(const SYSTEMTIME& time) {
    return momentMilliseconds({time.wHour, time.wMinute, time.wSecond, 0}, dateOf(time))
               .value_or(0) +
           time.wMilliseconds;
}

// The two readings lie a few microseconds apart, also when the offset changes between them:
// rounded to the minute, the difference is the offset of the local reading.
std::int32_t zoneOffsetOf(const SYSTEMTIME& local, const SYSTEMTIME& universal) {
    std::int64_t difference = millisecondsOf(local) - millisecondsOf(universal);
    std::int64_t halfMinute = millisecondsPerMinute / 2;
    std::int64_t rounded = difference >= 0 ? difference + halfMinute : difference - halfMinute;
    return static_cast<std::int32_t>(rounded / millisecondsPerMinute);
}

} // namespace

ClockReading PlatformClock::readClock() {
    SYSTEMTIME now;
    SYSTEMTIME universal;
    GetLocalTime(&now);
    GetSystemTime(&universal);
    dateOfLastClock_ = dateOf(now);
    dateOfLastClockPending_ = true;
    zoneOffsetOfLastClock_ = zoneOffsetOf(now, universal);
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
