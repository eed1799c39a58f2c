#pragma once

#include "meter/calllist/call_record.h"
#include "meter/tariff/call_pricing.h"

#include <cstdint>
#include <optional>

// Call records for tests, benchmarks and the end-to-end lists, and a few calls as the meter
// times them.
namespace testcalls {

// A call as a test writes it: the readings at start and stop, the area and the units. The
// rest of its record follows from these unless given: the day types from the weekdays of the
// dates, the amount from the units, the duration from the readings.
struct CallSketch {
    CalendarReading startDate;
    ClockReading startClock;
    CalendarReading stopDate;
    ClockReading stopClock;
    TariffArea area = TariffArea::City;
    std::int32_t units = 1;
    // Given where the clock was set or summer time began or ended during the call.
    std::optional<std::int64_t> durationSeconds = std::nullopt;
    // Given for a holiday checked by hand, or a day type its weekday does not have.
    std::optional<DayType> startDayType = std::nullopt;
    std::optional<DayType> stopDayType = std::nullopt;
};

// The record of the call, as the meter would keep it.
inline CallRecord callRecord(const CallSketch& call) {
    CallRecord record{
        .startDate = call.startDate,
        .startClock = call.startClock,
        .stopDate = call.stopDate,
        .stopClock = call.stopClock,
        .startDayType = call.startDayType.value_or(dayTypeForWeekday(call.startDate.dayOfWeek)),
        .stopDayType = call.stopDayType.value_or(dayTypeForWeekday(call.stopDate.dayOfWeek)),
        .area = call.area,
        .chargedUnits = call.units,
        .amountPfennig = tariff1997.pfennigOfUnits(call.units)};
    record.durationSeconds = call.durationSeconds.value_or(readingsDurationSeconds(record));
    return record;
}

// Monday 6 January 1997, 09:05:07 to 09:12:40, City, 4 units.
inline CallRecord mondayMorning() {
    return callRecord({.startDate = {1997, 1, 6, 1},
                       .startClock = {9, 5, 7, 42},
                       .stopDate = {1997, 1, 6, 1},
                       .stopClock = {9, 12, 40, 0},
                       .units = 4});
}

// Friday 10 January 1997 23:30 into Saturday 02:30, Region 50, 181 units.
inline CallRecord acrossMidnight() {
    return callRecord({.startDate = {1997, 1, 10, 5},
                       .startClock = {23, 30, 0, 0},
                       .stopDate = {1997, 1, 11, 6},
                       .stopClock = {2, 30, 0, 0},
                       .area = TariffArea::Region50,
                       .units = 181});
}

// A holiday checked by hand on a Thursday, Fern, 1045 units.
inline CallRecord holidayLong() {
    return callRecord({.startDate = {1997, 5, 1, 4},
                       .startClock = {10, 0, 0, 0},
                       .stopDate = {1997, 5, 1, 4},
                       .stopClock = {11, 2, 3, 0},
                       .area = TariffArea::Fern,
                       .units = 1045,
                       .startDayType = DayType::Weekend,
                       .stopDayType = DayType::Weekend});
}

// Sunday 26 October 1997, 01:30 summer time to 04:30 winter time: four hours, Fern; the
// readings lie three hours apart.
inline CallRecord overTheEndOfSummerTime() {
    return callRecord({.startDate = {1997, 10, 26, 0},
                       .startClock = {1, 30, 0, 0},
                       .stopDate = {1997, 10, 26, 0},
                       .stopClock = {4, 30, 0, 0},
                       .area = TariffArea::Fern,
                       .units = 1200,
                       .durationSeconds = 4 * 3600});
}

} // namespace testcalls
