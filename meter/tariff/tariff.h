#pragma once

#include "charset/compile_time_failure.h"
#include "meter/tariff/tariff_types.h"

#include <array>
#include <cstdint>
#include <numeric>

// The 1997 tariff of the public telephone network, and the tariff as one value.

inline constexpr int bandCount = 7;
inline constexpr int timeTariffCount = 5;

// Money: a whole number of Pfennig, exact from the pricing to the display. It becomes a DM
// text only where it is shown or written.
using Pfennig = std::int64_t;

// One time band: column 1 its end hour (exclusive), column 2 the time tariff on a
// workday, column 3 the time tariff on a Saturday, Sunday or holiday. A day type
// is the number of its own column.
struct TimeBand {
    std::uint16_t column[3] = {};

    constexpr std::uint16_t endHour() const { return column[0]; }
};

// The time tariff of a band on a day of the given type.
constexpr TimeTariff timeTariff(const TimeBand& timeBand, DayType dayType) {
    return timeBand.column[static_cast<int>(dayType) - 1];
}

// The price of one charge unit, 12/100 DM, applied as a multiplication by 12
// followed by a division by 100.
struct UnitPriceFactors {
    std::int32_t pfennigPerUnit;
    std::int32_t pfennigPerMark;
};

inline constexpr int unitLengthCount = timeTariffCount * areaCount;

// A tariff: the bands of one day, the unit lengths of every time tariff and area, and the
// unit price. Every tariff is made when the program is compiled; one whose bands do not
// cover the day in rising order, or with a unit length that is no whole number of
// half-seconds, does not compile.
class Tariff {
public:
    consteval Tariff(const std::uint16_t (&bands)[bandCount][3],
                     const double (&unitLengths)[unitLengthCount], UnitPriceFactors unitPrice)
        : unitPrice_(unitPrice) {
        std::uint16_t previousEnd = 0;
        for (int i = 0; i < bandCount; ++i) {
            bands_[i] = TimeBand{{bands[i][0], bands[i][1], bands[i][2]}};
            if (bands[i][0] <= previousEnd || bands[i][0] > 24)
                compileTimeFailure("the bands do not rise within the day");
            previousEnd = bands[i][0];
        }
        if (previousEnd != 24)
            compileTimeFailure("the bands do not end at midnight");
        for (int i = 0; i < unitLengthCount; ++i) {
            unitLengths_[i] = unitLengths[i];
            halfSeconds_[i] = inHalfSeconds(unitLengths[i]);
            unitDenominator_ = std::lcm(unitDenominator_, std::int64_t{halfSeconds_[i]});
        }
        for (int i = 0; i < unitLengthCount; ++i)
            partsPerSecond_[i] = 2 * unitDenominator_ / halfSeconds_[i];
    }

    // Band i, 1..7.
    constexpr TimeBand band(int i) const { return bands_[i - 1]; }

    // The band (1..7) that an hour of the day (0..23) lies in.
    constexpr int bandOfHour(unsigned hour) const {
        for (int i = 1; i < bandCount; ++i)
            if (hour < band(i).endHour())
                return i;
        return bandCount;
    }

    // Seconds per charge unit for time tariff 1..5 and area 1..4.
    constexpr double unitLength(TimeTariff tariff, TariffArea area) const {
        return unitLengths_[unitLengthIndex(tariff, area)];
    }

    // Half-seconds per charge unit for time tariff 1..5 and area 1..4.
    constexpr std::uint16_t unitLengthInHalfSeconds(TimeTariff tariff, TariffArea area) const {
        return halfSeconds_[unitLengthIndex(tariff, area)];
    }

    // Every doubled unit length divides this, so a portion of s seconds at a length of h
    // half-seconds is the whole number s * 2 * unitDenominator() / h of its parts.
    constexpr std::int64_t unitDenominator() const { return unitDenominator_; }

    // The parts of a unit (of unitDenominator()) that one second costs.
    constexpr std::int64_t partsPerSecond(TimeTariff tariff, TariffArea area) const {
        return partsPerSecond_[unitLengthIndex(tariff, area)];
    }

    constexpr UnitPriceFactors unitPrice() const { return unitPrice_; }

    // What a number of charge units cost.
    constexpr Pfennig pfennigOfUnits(std::int64_t units) const {
        return units * unitPrice_.pfennigPerUnit;
    }

private:
    static consteval std::uint16_t inHalfSeconds(double seconds) {
        const double doubled = 2 * seconds;
        if (!(doubled >= 1 && doubled <= 65535))
            compileTimeFailure("a unit length out of range");
        const auto halfSeconds = static_cast<std::uint16_t>(doubled);
        if (halfSeconds != doubled)
            compileTimeFailure("a unit length that is no whole number of half-seconds");
        return halfSeconds;
    }

    static constexpr int unitLengthIndex(TimeTariff tariff, TariffArea area) {
        return (tariff - 1) * areaCount + static_cast<int>(areaIndex(area));
    }

    std::array<TimeBand, bandCount> bands_{};
    std::array<double, unitLengthCount> unitLengths_{};
    std::array<std::uint16_t, unitLengthCount> halfSeconds_{};
    std::int64_t unitDenominator_ = 1;
    std::array<std::int64_t, unitLengthCount> partsPerSecond_{};
    UnitPriceFactors unitPrice_;
};

// The bands of one day in rising order of end hour, hours 0 to 24 without gap.
inline constexpr std::uint16_t bandTable[bandCount][3] = {
    {2, 4, 4}, {5, 5, 4}, {9, 3, 3}, {12, 1, 3}, {18, 2, 3}, {21, 3, 3}, {24, 4, 4},
};

// Seconds per charge unit, row by row: all four areas of time tariff 1 first.
inline constexpr double unitLengthTable[unitLengthCount] = {
    90,  26,  12,   11.5, //
    90,  30,  13.5, 12.5, //
    150, 45,  21.5, 20,   //
    240, 60,  30,   25,   //
    240, 120, 120,  120,
};

inline constexpr UnitPriceFactors UnitPrice{12, 100};

// The tariff the meter charges by, the program's one tariff.
inline constexpr Tariff tariff1997{bandTable, unitLengthTable, UnitPrice};
