#include "meter/tariff/call_cost.h"

#include <numeric>

namespace {

// The numerator of a portion of the given seconds (negative for a stop before the start).
std::int64_t portionNumerator(std::int64_t seconds, const TimeBand& timeBand, DayType dayType,
                              TariffArea area, const Tariff& tariff) {
    return seconds * tariff.partsPerSecond(timeTariff(timeBand, dayType), area);
}

// Rounds numerator / denominator (denominator > 0) to the nearest integer, halves away from zero.
std::int64_t roundHalfAwayFromZero(std::int64_t numerator, std::int64_t denominator) {
    if (numerator >= 0)
        return (2 * numerator + denominator) / (2 * denominator);
    return -((-2 * numerator + denominator) / (2 * denominator));
}

} // namespace

UnitFraction UnitFraction::reduced() const {
    std::int64_t divisor = std::gcd(numerator, denominator);
    if (divisor == 0)
        return *this;
    return UnitFraction{numerator / divisor, denominator / divisor};
}

bool operator==(const UnitFraction& a, const UnitFraction& b) {
    UnitFraction x = a.reduced();
    UnitFraction y = b.reduced();
    return x.numerator == y.numerator && x.denominator == y.denominator;
}

CallCostResult computeCallCost(const ClockReading& start, const ClockReading& stop,
                               DayType startDayType, DayType stopDayType, TariffArea area,
                               const Tariff& tariff) {
    const std::uint32_t from = secondsOfDay(start);
    const std::uint32_t to = secondsOfDay(stop);
    if (stop.hour < start.hour)
        return callCostOf(unitsNumeratorWithinDay(from, secondsPerDay, startDayType, area, tariff) +
                              unitsNumeratorWithinDay(0, to, stopDayType, area, tariff),
                          tariff);
    // The same hour with an earlier stop: the minutes are not compared, so the stretch between
    // them counts back, in the start's band.
    if (to < from)
        return callCostOf(-unitsNumeratorWithinDay(to, from, startDayType, area, tariff), tariff);
    return callCostOf(unitsNumeratorWithinDay(from, to, startDayType, area, tariff), tariff);
}

CallCostResult callCostOf(std::int64_t unitsNumerator, const Tariff& tariff) {
    CallCostResult result;
    result.fractionalUnits = UnitFraction{unitsNumerator, tariff.unitDenominator()};
    result.chargedUnits = chargedUnitsFor(result.fractionalUnits);
    result.amount = tariff.pfennigOfUnits(result.chargedUnits);
    return result;
}

std::int64_t unitsNumeratorWithinDay(std::uint32_t fromSecond, std::uint32_t toSecond,
                                     DayType dayType, TariffArea area, const Tariff& tariff) {
    std::int64_t numerator = 0;
    std::uint32_t bandStart = 0;
    for (int i = 1; i <= bandCount && fromSecond < toSecond; ++i) {
        const TimeBand timeBand = tariff.band(i);
        std::uint32_t bandEnd = timeBand.endHour() * secondsPerHour;
        std::uint32_t from = fromSecond > bandStart ? fromSecond : bandStart;
        std::uint32_t to = toSecond < bandEnd ? toSecond : bandEnd;
        if (from < to)
            numerator += portionNumerator(to - from, timeBand, dayType, area, tariff);
        bandStart = bandEnd;
    }
    return numerator;
}

std::int32_t chargedUnitsFor(const UnitFraction& units) {
    std::int64_t whole = units.integerPart();
    std::int64_t remainder = units.numerator - whole * units.denominator;
    std::int64_t numerator = units.numerator;
    // The fractional part is below one half: one unit more.
    if (2 * remainder < units.denominator)
        numerator += units.denominator;
    return static_cast<std::int32_t>(roundHalfAwayFromZero(numerator, units.denominator));
}
