#pragma once

#include "meter/tariff/call_cost.h"
#include "meter/tariff/local_time.h"
#include "meter/tariff/readings.h"
#include "meter/tariff/tariff_types.h"

#include <cstdint>
#include <span>

// Sunday (0) and Saturday (6) give the weekend day type, every other value a workday.
DayType dayTypeForWeekday(std::uint16_t dayOfWeek);

// The start and stop readings of a call with the day types of its first and last day.
struct CallReadings {
    ClockReading startClock;
    CalendarReading startDate;
    ClockReading stopClock;
    CalendarReading stopDate;
    DayType startDayType;
    DayType stopDayType;
    TariffArea area;
};

// The longest stretch, in days, that the dates may add to the clock; a date further
// off is taken as a calendar that was set wrong, and the clock alone prices the call.
inline constexpr std::int64_t maxPricedDays = 10000;

// Prices a running call. Where the dates show more midnights than the clock can tell
// (a call of a day or longer), the call is walked band by band and day by day: the
// start day with its own day type, every whole day between with the day type of its
// weekday, the stop day with its own. Otherwise the clock readings alone price it;
// a stop clock before the start on the same date (a clock set back) costs the one
// unit that every call costs, never a negative amount.
CallCostResult priceCall(const CallReadings& call, const Tariff& tariff = tariff1997);

// Prices a call that went through several stretches of local time (the zone's offset changed
// during it): each stretch band by band and day by day, the start day with the start day's
// type, the stop day (the day of the call's stop moment) with the stop day's, every other day
// with the day type of its weekday. A call of one stretch, or none, is priced as above.
CallCostResult priceCall(const CallReadings& call, std::span<const LocalStretch> stretches,
                         const Tariff& tariff = tariff1997);
