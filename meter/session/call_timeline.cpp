#include "meter/session/call_timeline.h"

#include "meter/tariff/calendar.h"

namespace {

constexpr std::int64_t millisecondsPerSecond = 1000;
constexpr std::int64_t millisecondsPerHundredth = 10;
constexpr std::int64_t millisecondsPerMinute = 60 * millisecondsPerSecond;
constexpr std::int64_t millisecondsPerHour = secondsPerHour * millisecondsPerSecond;
constexpr std::int64_t millisecondsPerDay = secondsPerDay * millisecondsPerSecond;

std::int64_t millisecondsOfDay(const ClockReading& clock) {
    return secondsOfDay(clock) * millisecondsPerSecond +
           clock.hundredths * millisecondsPerHundredth;
}

CallMoment momentAt(std::int64_t milliseconds) {
    std::int64_t day = milliseconds >= 0 ? milliseconds / millisecondsPerDay
                                         : -((-milliseconds - 1) / millisecondsPerDay) - 1;
    std::int64_t ofDay = milliseconds - day * millisecondsPerDay;
    ClockReading clock{
        static_cast<std::uint16_t>(ofDay / millisecondsPerHour),
        static_cast<std::uint16_t>(ofDay % millisecondsPerHour / millisecondsPerMinute),
        static_cast<std::uint16_t>(ofDay % millisecondsPerMinute / millisecondsPerSecond),
        static_cast<std::uint16_t>(ofDay % millisecondsPerSecond / millisecondsPerHundredth)};
    return {clock, dateOfDayNumber(day)};
}

} // namespace

std::optional<std::int64_t> momentMilliseconds(const ClockReading& clock,
                                               const CalendarReading& date) {
    std::optional<std::int64_t> day = dayNumber(date);
    if (!day)
        return std::nullopt;
    return *day * millisecondsPerDay + millisecondsOfDay(clock);
}

void CallTimeline::begin(const CallMoment& start, TickCount ticks) {
    lastMoment_ = momentMilliseconds(start.clock, start.date);
    lastTicks_ = ticks;
    clockSetBy_ = 0;
}

CallMoment CallTimeline::advance(const CallMoment& reading, TickCount ticks) {
    std::optional<std::int64_t> moment = momentMilliseconds(reading.clock, reading.date);
    std::int64_t ticked = ticks > lastTicks_ ? static_cast<std::int64_t>(ticks - lastTicks_) : 0;
    if (moment && lastMoment_) {
        std::int64_t moved = *moment - *lastMoment_;
        std::int64_t difference = moved - ticked;
        if (moved < 0 || difference > clockStepTolerance || difference < -clockStepTolerance)
            clockSetBy_ += difference;
    }
    lastTicks_ = ticks > lastTicks_ ? ticks : lastTicks_;
    lastMoment_ = moment;
    // Without a date, or without a setting, the reading stands as it is.
    if (!moment || clockSetBy_ == 0)
        return reading;
    return momentAt(*moment - clockSetBy_);
}
