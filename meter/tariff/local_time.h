#pragma once

#include "meter/tariff/readings.h"

#include <cstdint>
#include <optional>

// Moments of local time as milliseconds since 1 January 1970, 00:00, on which calls are timed
// and priced.

// A time of day with its date.
struct CallMoment {
    ClockReading clock;
    CalendarReading date;
};

// A reading in milliseconds since 1 January 1970, 00:00 on the same clock; nothing when
// the date is no date.
std::optional<std::int64_t> momentMilliseconds(const ClockReading& clock,
                                               const CalendarReading& date);

// The time of day and date of a reading in milliseconds since 1 January 1970, 00:00; the
// inverse of momentMilliseconds for the days of the years 1..9999.
CallMoment momentAt(std::int64_t milliseconds);

inline constexpr std::int64_t millisecondsPerSecond = 1000;
inline constexpr std::int64_t millisecondsPerMinute = 60 * millisecondsPerSecond;

// The quotient rounded down (divisor > 0), for a moment before 1970 as after it: the second
// or the day that a moment lies in.
constexpr std::int64_t floorQuotient(std::int64_t value, std::int64_t divisor) {
    return value >= 0 ? value / divisor : -((-value - 1) / divisor) - 1;
}

// The second of the clock in which a moment (milliseconds since 1 January 1970, 00:00) lies,
// counted from the same moment. A call is billed for whole seconds: the seconds of the
// clock that it reached, the hundredths of its readings left out.
constexpr std::int64_t wholeSecondOf(std::int64_t milliseconds) {
    return floorQuotient(milliseconds, millisecondsPerSecond);
}

// A stretch of local time that a call went through, [from, to) in milliseconds since
// 1 January 1970 on the local clock.
struct LocalStretch {
    std::int64_t from = 0;
    std::int64_t to = 0;
};

// The whole seconds of a stretch that its price walks.
constexpr std::int64_t billedSecondsOf(const LocalStretch& stretch) {
    return wholeSecondOf(stretch.to) - wholeSecondOf(stretch.from);
}
