#include "meter/tariff/call_cost.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr DayType W = DayType::Workday;
constexpr DayType E = DayType::Weekend;

ClockReading at(std::uint16_t h, std::uint16_t m, std::uint16_t s, std::uint16_t hs = 0) {
    return ClockReading{h, m, s, hs};
}

struct WorkedExample {
    ClockReading start, stop;
    DayType startDay, stopDay;
    TariffArea area;
    UnitFraction units;
    std::int32_t charged;
    Pfennig amount;
};

TEST(ComputeCallCost, ReproducesTheWorkedExamples) {
    using A = TariffArea;
    const WorkedExample examples[] = {
        {at(10, 0, 0), at(10, 5, 0), W, W, A::City, {10, 3}, 4, 48},
        {at(10, 0, 0), at(10, 0, 0), W, W, A::City, {0, 1}, 1, 12},
        {at(10, 0, 0), at(10, 1, 30), W, W, A::City, {1, 1}, 2, 24},
        {at(11, 59, 0), at(12, 1, 0), W, W, A::Region50, {56, 13}, 5, 60},
        {at(21, 0, 0), at(21, 10, 0), E, E, A::Fern, {24, 1}, 25, 300},
        {at(17, 55, 0), at(18, 20, 0), W, W, A::Region200, {90600, 1161}, 79, 948},
        {at(8, 59, 30), at(9, 0, 30), W, W, A::Fern, {60 * 23 + 60 * 40, 40 * 23}, 5, 60},
        {at(4, 59, 0), at(5, 1, 0), W, W, A::Region50, {11, 6}, 2, 24},
        {at(23, 50, 0), at(0, 10, 0), W, E, A::City, {5, 1}, 6, 72},
        {at(23, 0, 0), at(1, 30, 0), W, E, A::Region50, {150, 1}, 151, 1812},
        {at(7, 13, 54), at(12, 30, 40), E, E, A::Region200, {884, 1}, 885, 10620},
        {at(23, 30, 0), at(2, 30, 0), W, E, A::Region50, {180, 1}, 181, 2172},
        {at(23, 30, 0), at(2, 30, 0), W, W, A::Region50, {165, 1}, 166, 1992},
    };
    for (const WorkedExample& e : examples) {
        CallCostResult r = computeCallCost(e.start, e.stop, e.startDay, e.stopDay, e.area);
        SCOPED_TRACE(testing::Message()
                     << e.start.hour << ':' << e.start.minute << ':' << e.start.second << " - "
                     << e.stop.hour << ':' << e.stop.minute << ':' << e.stop.second);
        EXPECT_EQ(r.fractionalUnits, e.units) << r.fractionalUnits.toDouble();
        EXPECT_EQ(r.chargedUnits, e.charged);
        EXPECT_EQ(r.amount, e.amount);
    }
}

TEST(ComputeCallCost, EdgesOfTheWalk) {
    using A = TariffArea;
    const WorkedExample cases[] = {
        // A stop on a band boundary closes the band with an empty portion in the next.
        {at(11, 0, 0), at(12, 0, 0), W, W, A::Region50, {3600, 26}, 139, 1668},
        // Hundredths never count.
        {at(10, 0, 0, 99), at(10, 1, 30, 0), W, W, A::City, {1, 1}, 2, 24},
        // Minutes are not compared: same hour, stop earlier is a negative stretch.
        {at(10, 30, 0), at(10, 10, 0), W, W, A::City, {-40, 3}, -12, -144},
        // 23 hours over every band: workday 5..24 at Fern (720 + 21600/23 + 1728 + 540
        // + 432), then weekend 0..4 (288 + 288).
        {at(5, 0, 0), at(4, 0, 0), W, E, A::Fern, {113508, 23}, 4936, 59232},
        // A start on midnight keeps the start day's type in band 1.
        {at(0, 0, 0), at(2, 0, 0), E, W, A::City, {30, 1}, 31, 372},
        // No midnight passed: the stop day's type plays no part (band 2 at time tariff 5).
        {at(1, 0, 0), at(3, 0, 0), W, E, A::Region200, {150, 1}, 151, 1812},
    };
    for (const WorkedExample& e : cases) {
        CallCostResult r = computeCallCost(e.start, e.stop, e.startDay, e.stopDay, e.area);
        SCOPED_TRACE(testing::Message() << e.start.hour << ':' << e.start.minute << " - "
                                        << e.stop.hour << ':' << e.stop.minute);
        EXPECT_EQ(r.fractionalUnits, e.units) << r.fractionalUnits.toDouble();
        EXPECT_EQ(r.chargedUnits, e.charged);
        EXPECT_EQ(r.amount, e.amount);
    }
}

TEST(ComputeCallCost, AnHourBeyondTheDayCannotMakeTheWalkRunOn) {
    // Both readings lie behind the last band, so no band contributes a portion and the sum stays
    // zero. A sum of zero still costs one unit, as for a call that stops in the second it starts.
    CallCostResult r = computeCallCost(at(60, 0, 0), at(61, 0, 0), W, W, TariffArea::City);
    EXPECT_EQ(r.fractionalUnits, (UnitFraction{0, 1}));
    EXPECT_EQ(r.chargedUnits, 1);
}

// An independent reference: the tariff written out hour by hour, summed over a
// 48-hour line with the product of the area's doubled unit lengths as denominator.
namespace reference {

// The cross products of the comparisons outgrow 64 bits: the City denominator alone is 180 * 180 *
// 300 * 480 * 480, about 2.2e12. The __extension__ keeps pedantic builds from warning about the
// type.
__extension__ using Wide = __int128;

// Time tariff of each hour of a workday and of a Saturday/Sunday/holiday.
constexpr int workdayTariffOfHour[24] = {4, 4, 5, 5, 5, 3, 3, 3, 3, 1, 1, 1,
                                         2, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4};
constexpr int weekendTariffOfHour[24] = {4, 4, 4, 4, 4, 3, 3, 3, 3, 3, 3, 3,
                                         3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4};
// Doubled unit lengths by area (columns) and time tariff (rows).
constexpr std::int64_t doubledLength[5][4] = {{180, 52, 24, 23},
                                              {180, 60, 27, 25},
                                              {300, 90, 43, 40},
                                              {480, 120, 60, 50},
                                              {480, 240, 240, 240}};

// Not in lowest terms, so two sums are compared by multiplying crosswise.
struct Sum {
    Wide numerator;
    Wide denominator;
};

// Lays the call on a line of 48 hours, the start day in hours 0..23 and the following day in
// 24..47, and adds up the part of the call in each hour. A stop earlier within the start's hour
// would give zero here and not a negative sum, so callers keep such calls away.
Sum unitsOf(ClockReading start, ClockReading stop, DayType startDay, DayType stopDay,
            TariffArea area) {
    // The areas count from 1, the columns from 0.
    int column = static_cast<int>(area) - 1;
    Wide denominator = 1;
    // The product of the column is divisible by each of its lengths, so the division in the sum
    // below leaves no remainder.
    for (const auto& row : doubledLength)
        denominator *= row[column];
    long from = start.hour * 3600L + start.minute * 60 + start.second;
    long to = stop.hour * 3600L + stop.minute * 60 + stop.second;
    // Only the hours decide whether midnight was passed: 23:50 to 0:10 becomes the stretch from
    // 85800 to 87000.
    if (stop.hour < start.hour)
        to += 24 * 3600;
    Wide numerator = 0;
    for (int hour = 0; hour < 48; ++hour) {
        long lo = std::max(from, hour * 3600L);
        long hi = std::min(to, (hour + 1) * 3600L);
        if (hi <= lo)
            continue;
        DayType day = hour < 24 ? startDay : stopDay;
        // (Not a conditional between the two arrays: GCC 12 with -fsanitize=undefined
        // subscripts the wrong one.)
        const int* tariffOfHour = workdayTariffOfHour;
        if (day == DayType::Weekend)
            tariffOfHour = weekendTariffOfHour;
        int tariff = tariffOfHour[hour % 24];
        // The lengths are in half-seconds, hence the factor 2: 600 seconds at a length of 480 are
        // 1200 / 480 = 2.5 units.
        numerator += 2 * (hi - lo) * (denominator / doubledLength[tariff - 1][column]);
    }
    return {numerator, denominator};
}

} // namespace reference

// Favours the edges, which evenly spread times would seldom hit: about four hours in ten come from
// the list, and about four readings in ten lie exactly on the hour. Those carry random hundredths,
// which must not change the price.
ClockReading randomReading(std::mt19937& rng) {
    static constexpr std::uint16_t boundaryHours[] = {0, 2, 5, 9, 12, 18, 21, 23};
    std::uniform_int_distribution<int> pick(0, 9);
    std::uint16_t hour = pick(rng) < 4 ? boundaryHours[pick(rng) % 8]
                                       : std::uniform_int_distribution<int>(0, 23)(rng);
    if (pick(rng) < 4)
        return at(hour, 0, 0, std::uniform_int_distribution<int>(0, 99)(rng));
    return at(hour, std::uniform_int_distribution<int>(0, 59)(rng),
              std::uniform_int_distribution<int>(0, 59)(rng));
}

TEST(ComputeCallCost, AgreesExactlyWithAnHourByHourReferenceOnRandomCalls) {
    std::mt19937 rng(19970106);
    int compared = 0;
    // Skipped pairs are not counted, so the full number of calls is compared.
    while (compared < 50000) {
        ClockReading start = randomReading(rng);
        ClockReading stop = randomReading(rng);
        // Same hour, stop earlier: a negative stretch, which the reference does not model.
        if (stop.hour == start.hour &&
            (stop.minute * 60 + stop.second) < (start.minute * 60 + start.second))
            continue;
        DayType startDay = rng() % 2 ? W : E;
        DayType stopDay = rng() % 2 ? W : E;
        auto area = static_cast<TariffArea>(1 + rng() % 4);
        CallCostResult r = computeCallCost(start, stop, startDay, stopDay, area);
        reference::Sum expected = reference::unitsOf(start, stop, startDay, stopDay, area);
        // The sum is not negative here, so the division rounds down, and one is added even to a
        // whole number: 5 units are charged as 6.
        std::int64_t expectedCharged =
            static_cast<std::int64_t>(expected.numerator / expected.denominator) + 1;
        ASSERT_EQ(r.chargedUnits, expectedCharged)
            << start.hour << ':' << start.minute << ':' << start.second << " - " << stop.hour << ':'
            << stop.minute << ':' << stop.second << " area " << static_cast<int>(area) << " days "
            << static_cast<int>(startDay) << static_cast<int>(stopDay);
        // a / b equals c / d when a * d equals c * b, which holds without any rounding.
        ASSERT_TRUE(reference::Wide{r.fractionalUnits.numerator} * expected.denominator ==
                    expected.numerator * r.fractionalUnits.denominator);
        ++compared;
    }
}

TEST(UnitsWithinDay, AgreesWithTheCallPriceOfTheSameStretch) {
    std::mt19937 rng(42);
    for (int n = 0; n < 5000; ++n) {
        ClockReading a = randomReading(rng);
        ClockReading b = randomReading(rng);
        std::uint32_t from = a.hour * 3600u + a.minute * 60u + a.second;
        std::uint32_t to = b.hour * 3600u + b.minute * 60u + b.second;
        if (to < from)
            std::swap(from, to), std::swap(a, b);
        DayType day = rng() % 2 ? W : E;
        auto area = static_cast<TariffArea>(1 + rng() % 4);
        reference::Sum expected = reference::unitsOf(a, b, day, day, area);
        std::int64_t numerator = unitsNumeratorWithinDay(from, to, day, area, tariff1997);
        ASSERT_TRUE(reference::Wide{numerator} * expected.denominator ==
                    expected.numerator * tariff1997.unitDenominator());
    }
    // A whole workday in the City, up to its end at 24:00:
    // 30 + 45 + 96 + 120 + 240 + 72 + 45 units.
    std::int64_t wholeDay = unitsNumeratorWithinDay(0, 86400, W, TariffArea::City, tariff1997);
    EXPECT_EQ((UnitFraction{wholeDay, tariff1997.unitDenominator()}), (UnitFraction{648, 1}));
}

} // namespace
