#include "meter/tariff/next_unit.h"

namespace {

// Whole seconds that cover `parts` at `partsPerSecond`, rounded up.
std::int64_t secondsCovering(std::int64_t parts, std::int64_t partsPerSecond) {
    return (parts + partsPerSecond - 1) / partsPerSecond;
}

} // namespace

std::int64_t secondsToNextUnit(const CallCostResult& priced, const CallPosition& position,
                               const Tariff& tariff) {
    const std::int64_t denominator = priced.fractionalUnits.denominator;
    std::int64_t missing =
        std::int64_t{priced.chargedUnits} * denominator - priced.fractionalUnits.numerator;
    if (missing <= 0)
        missing = denominator;
    std::int64_t seconds = 0;
    std::uint32_t second = position.secondOfDay % secondsPerDay;
    DayType dayType = position.today;
    // Every band is longer than the longest unit, so this walks two bands at most, or three
    // over a midnight.
    for (;;) {
        const TimeBand band = tariff.band(tariff.bandOfHour(second / secondsPerHour));
        const std::int64_t rate = tariff.partsPerSecond(timeTariff(band, dayType), position.area);
        const std::uint32_t bandEnd = band.endHour() * secondsPerHour;
        const std::int64_t rest = bandEnd - second;
        if (rate * rest >= missing)
            return seconds + secondsCovering(missing, rate);
        missing -= rate * rest;
        seconds += rest;
        second = bandEnd;
        if (second == secondsPerDay) {
            second = 0;
            dayType = position.laterDays;
        }
    }
}
