#pragma once

#include "meter/tariff/tariff_types.h"
#include "text/compile_time_failure.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The fixed 1997 tariff of the public telephone network.

inline constexpr int bandCount = 7;
inline constexpr int timeTariffCount = 5;
inline constexpr int areaCount = 4;

// One time band: column 1 its end hour (exclusive), column 2 the time tariff on a
// workday, column 3 the time tariff on a Saturday, Sunday or holiday. A day type
// is the number of its own column.
struct TimeBand {
    std::uint16_t column[3] = {};

    constexpr std::uint16_t endHour() const { return column[0]; }
};

// The bands of one day in rising order of end hour, hours 0 to 24 without gap.
inline constexpr std::uint16_t bandTable[bandCount][3] = {
    {2, 4, 4}, {5, 5, 4}, {9, 3, 3}, {12, 1, 3}, {18, 2, 3}, {21, 3, 3}, {24, 4, 4},
};

// Seconds per charge unit, row by row: all four areas of time tariff 1 first.
inline constexpr double unitLengthTable[timeTariffCount * areaCount] = {
    90,  26,  12,   11.5, //
    90,  30,  13.5, 12.5, //
    150, 45,  21.5, 20,   //
    240, 60,  30,   25,   //
    240, 120, 120,  120,
};

// Unit lengths in seconds as half-seconds, worked out when the program is compiled; a length
// that is no whole number of half-seconds does not compile.
template <std::size_t N>
consteval std::array<std::uint16_t, N> inHalfSeconds(const double (&seconds)[N]) {
    std::array<std::uint16_t, N> halfSeconds{};
    for (std::size_t i = 0; i < N; ++i) {
        double doubled = 2 * seconds[i];
        if (!(doubled >= 1 && doubled <= 65535))
            compileTimeFailure("a unit length out of range");
        halfSeconds[i] = static_cast<std::uint16_t>(doubled);
        if (halfSeconds[i] != doubled)
            compileTimeFailure("a unit length that is no whole number of half-seconds");
    }
    return halfSeconds;
}

// The same lengths in half-seconds: every unit length is a whole number of them,
// which lets the call price be summed exactly.
inline constexpr auto unitLengthHalfSeconds = inHalfSeconds(unitLengthTable);

// The price of one charge unit, 12/100 DM, applied as a multiplication by 12
// followed by a division by 100.
struct UnitPriceFactors {
    std::int32_t pfennigPerUnit;
    std::int32_t pfennigPerMark;
};
inline constexpr UnitPriceFactors UnitPrice{12, 100};

// Band i, 1..7.
constexpr TimeBand band(int i) {
    const auto& row = bandTable[i - 1];
    return TimeBand{{row[0], row[1], row[2]}};
}

// The time tariff of a band on a day of the given type.
constexpr TimeTariff timeTariff(const TimeBand& timeBand, DayType dayType) {
    return timeBand.column[static_cast<int>(dayType) - 1];
}

constexpr int unitLengthIndex(TimeTariff tariff, TariffArea area) {
    return (tariff - 1) * areaCount + (static_cast<int>(area) - 1);
}

// Seconds per charge unit for time tariff 1..5 and area 1..4.
constexpr double unitLength(TimeTariff tariff, TariffArea area) {
    return unitLengthTable[unitLengthIndex(tariff, area)];
}

// Half-seconds per charge unit for time tariff 1..5 and area 1..4.
constexpr std::uint16_t unitLengthInHalfSeconds(TimeTariff tariff, TariffArea area) {
    return unitLengthHalfSeconds[unitLengthIndex(tariff, area)];
}
