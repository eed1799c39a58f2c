#include "meter/calculator/week_prices.h"
#include "meter/session/call_session.h"
#include "meter/session/session_test_support.h"

#include <gtest/gtest.h>

namespace {

// The meter's own amount for a call begun on row `row` of the week at `hour`: started on a
// clock that shows that moment, ticked once a minute, stopped after `minutes`.
Pfennig meterAmount(TariffArea area, int row, int hour, int minutes) {
    const WeekCall call = weekCall(row, hour, 0);
    TimedClock clock;
    clock.showLocal({call.startClock, call.startDate});
    RecordingView view;
    CallSession session(clock, view);
    session.setUp();
    session.chooseArea(area, true);
    session.start();
    for (int minute = 0; minute < minutes; ++minute) {
        clock.pass(millisecondsPerMinute);
        session.tick();
        view.take();
    }
    session.stop();
    return session.amount();
}

TEST(WeekPrices, ReferenceWeekRunsFromMondayToSunday) {
    for (int row = 0; row < weekDayCount; ++row)
        EXPECT_EQ(referenceDate(row).dayOfWeek, (row + 1) % 7) << row;
    EXPECT_EQ(referenceDate(0), (CalendarReading{1997, 2, 3, 1}));
}

// Lengths that stay within a band, cross one, cross midnight and run over ten hours.
TEST(WeekPrices, EveryCellIsWhatTheMeterCharges) {
    const struct {
        TariffArea area;
        int minutes;
    } cases[] = {{TariffArea::City, 10},
                 {TariffArea::Region200, 1},
                 {TariffArea::Fern, 125},
                 {TariffArea::Region50, 240},
                 {TariffArea::Fern, 600}};
    for (const auto& c : cases) {
        const WeekPrices prices = weekPrices(c.area, c.minutes);
        for (int row = 0; row < weekDayCount; ++row)
            for (int hour = 0; hour < startHourCount; ++hour)
                ASSERT_EQ(prices.at(row, hour), meterAmount(c.area, row, hour, c.minutes))
                    << static_cast<int>(c.area) << " " << c.minutes << " min, row " << row << " "
                    << hour << " Uhr";
    }
}

// Worked out by hand from the band table: the stop day's type comes from the weekday the
// call ends on, so a night call into Saturday pays Saturday's 2-5 Uhr rate and one into Monday
// a workday's.
TEST(WeekPrices, CallsAcrossBandsAndMidnightByHand) {
    const struct {
        TariffArea area;
        int row, hour, minutes;
        Pfennig expected;
    } cases[] = {
        // 8-9 at 150 s (24 units) and 9-10 at 90 s (40 units): 64 units and the first one.
        {TariffArea::City, 0, 8, 120, 780},
        // 23-24 at 25 s (144), 0-2 (288), 2-3 at 120 s on a workday (30): 463 units.
        {TariffArea::Fern, 3, 23, 240, 5556},
        // Friday into Saturday: 2-3 at 25 s on a weekend day (144): 577 units.
        {TariffArea::Fern, 4, 23, 240, 6924},
        {TariffArea::Fern, 5, 23, 240, 6924},
        // Sunday into Monday, a workday again.
        {TariffArea::Fern, 6, 23, 240, 5556},
        // Ten minutes at 240 s: 2.5 units, charged 3.
        {TariffArea::City, 6, 22, 10, 36},
    };
    for (const auto& c : cases) {
        const WeekPrices prices = weekPrices(c.area, c.minutes);
        EXPECT_EQ(prices.at(c.row, c.hour), c.expected) << c.row << " " << c.hour;
    }
}

TEST(WeekPrices, CheapestDearestAndShades) {
    const WeekPrices prices = weekPrices(TariffArea::City, 10);
    EXPECT_EQ(prices.cheapest, 36);
    EXPECT_EQ(prices.dearest, 84);
    EXPECT_TRUE(prices.isCheapest(0, 0));
    EXPECT_TRUE(prices.isDearest(0, 9));
    EXPECT_FALSE(prices.isDearest(5, 9)); // Saturday's daytime is the cheaper rate
    EXPECT_EQ(shadeOf(prices, 36), 0);
    EXPECT_EQ(shadeOf(prices, 84), shadeCount - 1);
    const int middle = shadeOf(prices, prices.at(0, 7)); // 60 Pfennig
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, shadeCount - 1);
    WeekPrices flat = prices;
    flat.dearest = flat.cheapest;
    EXPECT_EQ(shadeOf(flat, flat.cheapest), 0);
}

} // namespace
