#include "meter/tariff/call_pricing.h"

#include <gtest/gtest.h>

namespace {

constexpr DayType W = DayType::Workday;
constexpr DayType E = DayType::Weekend;
constexpr CalendarReading monday{1997, 1, 6, 1};
constexpr CalendarReading tuesday{1997, 1, 7, 2};

CallReadings call(ClockReading start, CalendarReading startDate, ClockReading stop,
                  CalendarReading stopDate, DayType startDay = W, DayType stopDay = W) {
    return CallReadings{start, startDate, stop, stopDate, startDay, stopDay, TariffArea::City};
}

TEST(PriceCall, CallsTheClockCanTellArePricedByTheClockAlone) {
    const CallReadings calls[] = {
        call({10, 0, 0, 0}, monday, {10, 5, 0, 0}, monday),
        call({23, 50, 0, 0}, monday, {0, 10, 0, 0}, tuesday, W, E),
        // The calendar was read a moment after midnight at Start: one midnight too few.
        call({23, 59, 59, 99}, tuesday, {0, 10, 0, 0}, tuesday),
        // Dates that are no dates leave the clock to tell.
        call({23, 0, 0, 0}, CalendarReading{}, {1, 0, 0, 0}, CalendarReading{}),
        // A date further off than any call runs: a calendar set wrong.
        call({10, 0, 0, 0}, monday, {11, 0, 0, 0}, {2030, 1, 1, 2}),
    };
    for (const CallReadings& c : calls) {
        CallCostResult expected =
            computeCallCost(c.startClock, c.stopClock, c.startDayType, c.stopDayType, c.area);
        CallCostResult r = priceCall(c);
        EXPECT_EQ(r.fractionalUnits, expected.fractionalUnits) << c.startClock.hour;
        EXPECT_EQ(r.chargedUnits, expected.chargedUnits);
    }
}

TEST(PriceCall, ADayOrMoreIsWalkedDayByDay) {
    // Exactly one day: a whole workday from midnight, 648 units.
    CallCostResult day = priceCall(call({0, 0, 0, 0}, monday, {0, 0, 0, 0}, tuesday));
    EXPECT_EQ(day.fractionalUnits, (UnitFraction{648, 1}));
    EXPECT_EQ(day.chargedUnits, 649);
    // A full day by the same clock reading is one day's worth more than a minute.
    CallCostResult dayAndMinute = priceCall(call({10, 0, 0, 0}, monday, {10, 1, 30, 0}, tuesday));
    EXPECT_EQ(dayAndMinute.fractionalUnits, (UnitFraction{649, 1}));
    // The stop day's type holds on the stop day: weekend 0..10:30 is 75 + 96 + 36.
    CallCostResult weekendStop =
        priceCall(call({10, 0, 0, 0}, monday, {10, 30, 0, 0}, tuesday, W, E));
    EXPECT_EQ(weekendStop.fractionalUnits, (UnitFraction{437 + 75 + 96 + 36, 1}));
    // A year of days stays exact and within the charged units' range.
    CallCostResult year = priceCall(call({0, 0, 0, 0}, monday, {0, 0, 0, 0}, {1998, 1, 6, 2}));
    EXPECT_EQ(year.fractionalUnits, (UnitFraction{648 * 261 + 504 * 104, 1}));
    EXPECT_EQ(year.chargedUnits, 648 * 261 + 504 * 104 + 1);
}

TEST(PriceCall, AStopClockBeforeTheStartOnTheSameDateCostsOneUnit) {
    CallCostResult r = priceCall(call({10, 30, 0, 0}, monday, {10, 10, 0, 0}, monday));
    EXPECT_EQ(r.chargedUnits, 1);
    EXPECT_EQ(r.amount, 12);
}

// A call that went through two stretches of local time, the first across midnight: the start
// day's type holds before midnight, the stop day's after it, in both stretches.
TEST(PriceCall, StretchesOfLocalTimeArePricedEachAtItsOwnTimes) {
    constexpr CalendarReading friday{1997, 1, 10, 5};
    constexpr CalendarReading saturday{1997, 1, 11, 6};
    auto at = [](ClockReading c, CalendarReading d) { return *momentMilliseconds(c, d); };
    const LocalStretch stretches[] = {
        {at({23, 0, 0, 0}, friday), at({3, 0, 0, 50}, saturday)},
        {at({2, 0, 0, 50}, saturday), at({2, 30, 0, 0}, saturday)},
    };
    CallReadings c = call({23, 0, 0, 0}, friday, {2, 30, 0, 0}, saturday, W, E);
    c.area = TariffArea::Region50;
    // Friday 23-24 at 60 s; Saturday 0-3 and 2:00:00-2:30 at 60 s; hundredths never count.
    CallCostResult r = priceCall(c, stretches);
    EXPECT_EQ(r.fractionalUnits.reduced(), (UnitFraction{60 + 180 + 30, 1}));
    EXPECT_EQ(r.chargedUnits, 271);
    // One stretch is the call from its start reading to its stop reading.
    const LocalStretch one[] = {{at({23, 0, 0, 0}, friday), at({2, 30, 0, 0}, saturday)}};
    EXPECT_EQ(priceCall(c, one).fractionalUnits, priceCall(c).fractionalUnits);
}

TEST(DayTypeForWeekday, SaturdayAndSundayAreWeekendEverythingElseWorkday) {
    for (std::uint16_t d : {0, 6})
        EXPECT_EQ(dayTypeForWeekday(d), DayType::Weekend) << d;
    for (std::uint16_t d : {1, 2, 3, 4, 5, 7, 100, 65535})
        EXPECT_EQ(dayTypeForWeekday(d), DayType::Workday) << d;
}

} // namespace
