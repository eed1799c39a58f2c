#pragma once

#include <cstdint>

// A time of day as the platform clock gives it. The price ignores the hundredths.
struct ClockReading {
    std::uint16_t hour = 0;
    std::uint16_t minute = 0;
    std::uint16_t second = 0;
    std::uint16_t hundredths = 0;

    friend bool operator==(const ClockReading&, const ClockReading&) = default;
};

inline constexpr std::uint32_t secondsPerHour = 3600;
inline constexpr std::uint32_t secondsPerDay = 24 * secondsPerHour;

// The seconds from midnight to hour:minute:second; an hour of 24 or more lies on a later day.
constexpr std::uint32_t secondsSinceMidnight(std::uint32_t hour, std::uint32_t minute,
                                             std::uint32_t second) {
    return (hour * 60 + minute) * 60 + second;
}

// The whole seconds of a clock reading since midnight.
constexpr std::uint32_t secondsOfDay(const ClockReading& clock) {
    return secondsSinceMidnight(clock.hour, clock.minute, clock.second);
}

// A date as the platform calendar gives it; dayOfWeek 0 is Sunday, 6 Saturday.
struct CalendarReading {
    std::uint16_t year = 0;
    std::uint16_t month = 0;
    std::uint16_t day = 0;
    std::uint16_t dayOfWeek = 0;

    friend bool operator==(const CalendarReading&, const CalendarReading&) = default;
};
