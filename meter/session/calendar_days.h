#pragma once

#include "meter/tariff/readings.h"

#include <cstdint>
#include <optional>

// Whether the reading is a real Gregorian date of the years 1..9999.
bool isValidDate(const CalendarReading& date);

// Days since 1 January 1970 (negative before it); nothing for an invalid date.
std::optional<std::int64_t> dayNumber(const CalendarReading& date);

// The day of week of a day number, 0 = Sunday.
std::uint16_t weekdayOfDayNumber(std::int64_t day);

// The date of a day number, with its day of week; the inverse of dayNumber for the
// days of the years 1..9999.
CalendarReading dateOfDayNumber(std::int64_t day);
