#pragma once

#include "meter/calllist/call_record.h"
#include "meter/tariff/calendar.h"

#include <cstdint>
#include <string_view>

// Calls written as they read, for the overview's tests.
namespace overviewtest {

inline std::uint16_t digits(std::string_view text, std::size_t at, std::size_t count) {
    std::uint16_t value = 0;
    for (std::size_t i = at; i < at + count; ++i)
        value = static_cast<std::uint16_t>(value * 10 + (text[i] - '0'));
    return value;
}

// "DD.MM.YYYY HH:MM:SS".
inline void readMoment(std::string_view text, CalendarReading& date, ClockReading& clock) {
    date = *calendarDate(digits(text, 6, 4), digits(text, 3, 2), digits(text, 0, 2));
    clock = {digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2), 0};
}

// A call from `start` to `stop` of `units` units; the day types follow the calendar, and the
// duration is the time between the two readings.
inline CallRecord call(std::string_view start, std::string_view stop, std::int32_t units,
                       TariffArea area = TariffArea::City) {
    CallRecord record;
    readMoment(start, record.startDate, record.startClock);
    readMoment(stop, record.stopDate, record.stopClock);
    const auto typeOf = [](const CalendarReading& d) {
        return d.dayOfWeek == 0 || d.dayOfWeek == 6 ? DayType::Weekend : DayType::Workday;
    };
    record.startDayType = typeOf(record.startDate);
    record.stopDayType = typeOf(record.stopDate);
    record.area = area;
    record.chargedUnits = units;
    record.amountPfennig = tariff1997.pfennigOfUnits(units);
    record.durationSeconds = readingsDurationSeconds(record);
    return record;
}

} // namespace overviewtest
