#pragma once

#include "meter/tariff/readings.h"
#include "meter/tariff/tariff.h"
#include "meter/tariff/tariff_types.h"

#include <array>
#include <cstdint>

// What a call of a given length and area costs when it starts at each full hour of a week,
// priced as the meter prices a call.

inline constexpr int weekDayCount = 7;
inline constexpr int startHourCount = 24;
inline constexpr int shortestCallMinutes = 1;
inline constexpr int longestCallMinutes = 600;
inline constexpr int firstCallMinutes = 10;

// The week the prices are worked out on, Monday 3 February to Sunday 9 February 1997: a week
// without a holiday in any state. Row 0 is Monday, row 6 Sunday.
CalendarReading referenceDate(int row);

// Start and stop of a call begun on row `row` of the week at `hour` that lasts `minutes`.
struct WeekCall {
    ClockReading startClock;
    CalendarReading startDate;
    ClockReading stopClock;
    CalendarReading stopDate;
};
WeekCall weekCall(int row, int hour, int minutes);

struct WeekPrices {
    TariffArea area = TariffArea::City;
    int minutes = firstCallMinutes;
    std::array<std::array<Pfennig, startHourCount>, weekDayCount> cells{};
    Pfennig cheapest = 0;
    Pfennig dearest = 0;

    Pfennig at(int row, int hour) const {
        return cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(hour)];
    }
    bool isCheapest(int row, int hour) const { return at(row, hour) == cheapest; }
    bool isDearest(int row, int hour) const { return at(row, hour) == dearest; }
};

// The 168 prices of a call of `minutes` (shortestCallMinutes..longestCallMinutes) in `area`.
WeekPrices weekPrices(TariffArea area, int minutes, const Tariff& tariff = tariff1997);

// The shade of a price between the cheapest (0) and the dearest (shadeCount - 1) of the week.
inline constexpr int shadeCount = 5;
int shadeOf(const WeekPrices& prices, Pfennig price);
