#pragma once

#include "meter/tariff/readings.h"
#include "meter/tariff/tariff.h"
#include "meter/tariff/tariff_types.h"

#include <cstdint>
#include <optional>
#include <string>

// One timed call as the call list keeps it. The hundredths of the clock readings
// are not kept; the day of week of a date read back is worked out from the date. The
// duration is the time that really passed during the call, which differs from the time
// between the two readings where the clock was set or summer time began or ended.
struct CallRecord {
    CalendarReading startDate;
    ClockReading startClock;
    CalendarReading stopDate;
    ClockReading stopClock;
    DayType startDayType = DayType::Workday;
    DayType stopDayType = DayType::Workday;
    TariffArea area = TariffArea::City;
    std::int32_t chargedUnits = 0;
    Pfennig amountPfennig = 0;        // always the price of chargedUnits
    std::int64_t durationSeconds = 0; // whole seconds

    friend bool operator==(const CallRecord&, const CallRecord&) = default;
};

// The most charge units a row may hold (six digits).
inline constexpr std::int32_t maxRecordUnits = 999999;

// The longest duration a row may hold: 999999:59:59.
inline constexpr std::int64_t maxRecordSeconds = std::int64_t{999999} * 3600 + 59 * 60 + 59;

// True for 00:00:00 .. 23:59:59 (the hundredths are not looked at).
bool isValidClock(const ClockReading& clock);

// The time from the start reading to the stop reading in whole seconds, 0 where the stop
// lies before the start: the duration of a call in a list that keeps none.
std::int64_t readingsDurationSeconds(const CallRecord& record);

// Why a record cannot stand in a call list (a German sentence), or nothing when it can.
std::optional<std::string> recordProblem(const CallRecord& record);
