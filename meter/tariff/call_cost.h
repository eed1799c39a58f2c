#pragma once

#include "meter/tariff/readings.h"
#include "meter/tariff/tariff.h"
#include "meter/tariff/tariff_types.h"

#include <cstdint>

// An exact number of charge units, numerator / denominator (denominator > 0).
struct UnitFraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;

    // The integer part, truncated toward zero.
    constexpr std::int64_t integerPart() const { return numerator / denominator; }
    constexpr double toDouble() const {
        return static_cast<double>(numerator) / static_cast<double>(denominator);
    }
    // The same value in lowest terms.
    UnitFraction reduced() const;

    friend bool operator==(const UnitFraction& a, const UnitFraction& b);
};

struct CallCostResult {
    UnitFraction fractionalUnits; // the exact sum of the band portions
    std::int32_t chargedUnits = 0;
    Pfennig amount = 0; // the price of chargedUnits
};

// Prices a call from its clock readings alone: a stop whose hour lies before the
// start's hour is taken to lie on the following day. The start day's type holds
// before midnight, the stop day's after it.
CallCostResult computeCallCost(const ClockReading& start, const ClockReading& stop,
                               DayType startDayType, DayType stopDayType, TariffArea area,
                               const Tariff& tariff = tariff1997);

// The price of an exact sum of charge units, unitsNumerator / tariff.unitDenominator().
CallCostResult callCostOf(std::int64_t unitsNumerator, const Tariff& tariff);

// The units of the stretch [fromSecond, toSecond) of one day (0..secondsPerDay), as a
// numerator over tariff.unitDenominator(), band by band.
std::int64_t unitsNumeratorWithinDay(std::uint32_t fromSecond, std::uint32_t toSecond,
                                     DayType dayType, TariffArea area, const Tariff& tariff);

// Whole charge units for an exact sum: the integer part plus one for any sum that
// is not negative.
std::int32_t chargedUnitsFor(const UnitFraction& units);
