#include "meter/tariff/local_time.h"

#include "meter/tariff/calendar.h"

namespace {

constexpr std::int64_t millisecondsPerHundredth = 10;
constexpr std::int64_t millisecondsPerHour = secondsPerHour * millisecondsPerSecond;
constexpr std::int64_t millisecondsPerDay = secondsPerDay * millisecondsPerSecond;

std::int64_t millisecondsOfDay(const ClockReading& clock) {
    return secondsOfDay(clock) * millisecondsPerSecond +
           clock.hundredths * millisecondsPerHundredth;
}

} // namespace

CallMoment momentAt(std::int64_t milliseconds) {
    std::int64_t day = floorQuotient(milliseconds, millisecondsPerDay);
    std::int64_t ofDay = milliseconds - day * millisecondsPerDay;
    ClockReading clock{
        static_cast<std::uint16_t>(ofDay / millisecondsPerHour),
        static_cast<std::uint16_t>(ofDay % millisecondsPerHour / millisecondsPerMinute),
        static_cast<std::uint16_t>(ofDay % millisecondsPerMinute / millisecondsPerSecond),
        static_cast<std::uint16_t>(ofDay % millisecondsPerSecond / millisecondsPerHundredth)};
    return {clock, dateOfDayNumber(day)};
}

std::optional<std::int64_t> momentMilliseconds(const ClockReading& clock,
                                               const CalendarReading& date) {
    std::optional<std::int64_t> day = dayNumber(date);
    if (!day)
        return std::nullopt;
    return *day * millisecondsPerDay + millisecondsOfDay(clock);
}
