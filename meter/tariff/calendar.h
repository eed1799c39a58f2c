#pragma once

#include "meter/tariff/readings.h"

#include <cstdint>
#include <optional>

// The Gregorian calendar of the years 1..9999, for the dates of the platform calendar and
// of the call list. A day of week is 0 = Sunday ... 6 = Saturday.

// Whether the reading is a real date of the years 1..9999; its day of week is not looked at.
bool isValidDate(const CalendarReading& date);

// Days since 1 January 1970 (negative before it); nothing for an invalid date.
std::optional<std::int64_t> dayNumber(const CalendarReading& date);

// The day of week of a day number.
std::uint16_t weekdayOfDayNumber(std::int64_t day);

// The date of a day number, with its day of week; the inverse of dayNumber for the
// days of the years 1..9999.
CalendarReading dateOfDayNumber(std::int64_t day);

// The date with its day of week; nothing when it is no date.
std::optional<CalendarReading> calendarDate(std::uint16_t year, std::uint16_t month,
                                            std::uint16_t day);
