#include "meter/calllist/call_list_totals.h"
#include "meter/overview/call_overview.h"
#include "meter/overview/overview_test_calls.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using overviewtest::call;

// What one month must hold.
struct Counted {
    std::uint16_t year;
    int month;
    std::int64_t calls;
    std::int64_t units;
};

// A list of calls and the months they must appear in.
struct PlacementCase {
    std::string name;
    std::vector<CallRecord> calls;
    std::vector<Counted> expected; // every other month of these years holds nothing
};

// A call counts in the month and year of the day it started on.
TEST(CallOverview, EachCallCountsInTheMonthItStarted) {
    // Several calls run past the end of their month or year, so counting by the stop would put
    // them one month too late. The last case shows that the list need not be sorted.
    const std::vector<PlacementCase> cases = {
        {"last second of a year, first second of the next",
         {call("31.12.1996 23:59:59", "01.01.1997 00:00:30", 2),
          call("01.01.1997 00:00:00", "01.01.1997 00:01:00", 3)},
         {{1996, 12, 1, 2}, {1997, 1, 1, 3}}},
        {"last second of January, first second of February",
         {call("31.01.1997 23:59:59", "01.02.1997 00:00:01", 1),
          call("01.02.1997 00:00:00", "01.02.1997 00:00:10", 4)},
         {{1997, 1, 1, 1}, {1997, 2, 1, 4}}},
        {"over midnight at the end of a month",
         {call("31.03.1997 23:50:00", "01.04.1997 00:20:00", 8)},
         {{1997, 3, 1, 8}}},
        {"29 February in 1996 and in 2000",
         {call("29.02.1996 12:00:00", "29.02.1996 12:10:00", 5),
          call("29.02.2000 23:59:00", "01.03.2000 00:01:00", 6)},
         {{1996, 2, 1, 5}, {2000, 2, 1, 6}}},
        {"several calls in a month, out of order",
         {call("20.05.1997 10:00:00", "20.05.1997 10:01:00", 1),
          call("02.05.1997 10:00:00", "02.05.1997 10:01:00", 2),
          call("11.05.1997 10:00:00", "11.05.1997 10:01:00", 3)},
         {{1997, 5, 3, 6}}},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.name);
        CallOverview overview(c.calls);
        // Goes through the years in between as well: for the calls of 1996 and 2000, the years
        // 1997 to 1999 must show zeros. span is read without a check, so each case needs at least
        // one call.
        for (std::uint16_t year = overview.span()->first; year <= overview.span()->last; ++year) {
            const YearSums sums = overview.year(year);
            EXPECT_EQ(sums.year, year);
            for (int month = 1; month <= monthsPerYear; ++month) {
                // Starts from zero and is replaced only if the case names this month. A misplaced
                // call is therefore noticed twice, where it is missing and where it turns up.
                Counted wanted{year, month, 0, 0};
                for (const Counted& e : c.expected)
                    if (e.year == year && e.month == month)
                        wanted = e;
                const CallSums& got = sums.months[month - 1u].all;
                EXPECT_EQ(got.calls, wanted.calls) << year << "-" << month;
                EXPECT_EQ(got.units, wanted.units) << year << "-" << month;
                // 8 units must come to 96 pfennig.
                EXPECT_EQ(got.pfennig, wanted.units * 12) << year << "-" << month;
            }
        }
    }
}

TEST(CallOverview, YearTotalsAreTheListTotalsOfThatYearAndAreasAddUp) {
    const std::vector<CallRecord> calls = {
        call("31.12.1996 23:59:59", "01.01.1997 00:00:30", 2, TariffArea::Fern),
        call("06.01.1997 09:05:07", "06.01.1997 09:12:40", 4, TariffArea::City),
        call("10.01.1997 23:30:00", "11.01.1997 02:30:00", 181, TariffArea::Region50),
        call("01.05.1997 10:00:00", "01.05.1997 11:02:03", 1045, TariffArea::Fern),
        call("15.08.1997 18:00:00", "15.08.1997 18:30:00", 84, TariffArea::Region200),
        call("03.03.1998 12:00:00", "03.03.1998 12:00:00", 1, TariffArea::City),
    };
    CallOverview overview(calls);
    ASSERT_EQ(overview.span()->first, 1996);
    ASSERT_EQ(overview.span()->last, 1998);
    for (std::uint16_t year : {1996, 1997, 1998}) {
        std::vector<CallRecord> ofYear;
        for (const CallRecord& c : calls)
            if (c.startDate.year == year)
                ofYear.push_back(c);
        const CallSums listTotals = totalsOf(ofYear);
        const YearSums sums = overview.year(year);
        EXPECT_EQ(sums.total.all, listTotals) << year;
        std::int64_t byAreas = 0;
        for (const CallSums& area : sums.total.byArea)
            byAreas += area.pfennig;
        EXPECT_EQ(byAreas, sums.total.all.pfennig) << year;
    }
    const YearSums y1997 = overview.year(1997);
    EXPECT_EQ(y1997.months[0].byArea[1].units, 181);
    EXPECT_EQ(y1997.months[0].all.seconds, 453 + 3 * 3600);
    EXPECT_EQ(y1997.months[4].byArea[3].pfennig, 12540);
}

TEST(CallOverview, AnEmptyListAndAListOfOneCall) {
    CallOverview empty(std::vector<CallRecord>{});
    EXPECT_FALSE(empty.span());
    EXPECT_EQ(empty.year(1997).total.all, CallSums{});
    EXPECT_EQ(empty.monthDetail(1997, 1).expensiveCount, 0u);
    // With nothing listed, the whole bill of 7 units is the difference.
    EXPECT_EQ(empty.compareBill({{1997, 1, 1, 3}, {1997, 1, 31, 5}}, 7).differenceUnits, 7);

    CallOverview one({call("06.01.1997 09:05:07", "06.01.1997 09:12:40", 4)});
    ASSERT_TRUE(one.span());
    EXPECT_EQ(one.span()->first, 1997);
    EXPECT_EQ(one.span()->last, 1997);
    // One call, 453 seconds, 4 units, 48 pfennig.
    EXPECT_EQ(one.year(1997).total.all, (CallSums{1, 453, 4, 48}));
    EXPECT_EQ(one.year(1996).total.all, CallSums{}) << "a year without calls shows zeros";
}

// Stepping through the years skips the years without calls: a wrong clock can put a call
// decades away from the others.
TEST(CallOverview, TheYearsWithCallsBeforeAndAfter) {
    const CallOverview overview({call("06.01.1997 09:05:07", "06.01.1997 09:12:40", 4),
                                 call("03.03.1999 10:00:00", "03.03.1999 10:01:00", 1),
                                 call("15.06.2027 12:00:00", "15.06.2027 12:01:00", 1)});
    struct Row {
        std::uint16_t from;
        std::optional<std::uint16_t> before, after;
    };
    const Row rows[] = {{2027, 1999, std::nullopt}, {1999, 1997, 2027},
                        {1997, std::nullopt, 1999}, {2010, 1999, 2027},
                        {1990, std::nullopt, 1997}, {2030, 2027, std::nullopt}};
    for (const Row& row : rows) {
        EXPECT_EQ(overview.yearWithCallsBefore(row.from), row.before) << row.from;
        EXPECT_EQ(overview.yearWithCallsAfter(row.from), row.after) << row.from;
    }
    EXPECT_TRUE(overview.hasCallsIn(1999));
    EXPECT_FALSE(overview.hasCallsIn(1998));
    const CallOverview empty(std::vector<CallRecord>{});
    EXPECT_FALSE(empty.yearWithCallsBefore(1997));
    EXPECT_FALSE(empty.yearWithCallsAfter(1997));
}

TEST(CallOverview, BandsAreTheTariffsHoursOfTheStart) {
    struct Row {
        std::uint16_t hour, minute, second;
        int band;
    };
    for (const Row& r : std::vector<Row>{{0, 0, 0, 1},
                                         {1, 59, 59, 1},
                                         {2, 0, 0, 2},
                                         {4, 59, 59, 2},
                                         {5, 0, 0, 3},
                                         {9, 0, 0, 4},
                                         {11, 59, 59, 4},
                                         {12, 0, 0, 5},
                                         {18, 0, 0, 6},
                                         {20, 59, 59, 6},
                                         {21, 0, 0, 7},
                                         {23, 59, 59, 7}})
        EXPECT_EQ(tariff1997.bandOfHour(r.hour), r.band) << r.hour << ":" << r.minute;
}

TEST(CallOverview, MonthDetailSumsByAreaDayTypeAndBand) {
    // The first call runs from Saturday into Sunday. The fourth starts on Friday, the last second
    // of January, and stops in February. The fifth would raise the sums by 99 units if the month
    // were not checked.
    const std::vector<CallRecord> calls = {
        call("04.01.1997 23:59:00", "05.01.1997 00:30:00", 10, TariffArea::Fern), // Saturday
        call("06.01.1997 09:00:00", "06.01.1997 09:10:00", 20, TariffArea::Region50),
        call("06.01.1997 01:00:00", "06.01.1997 01:01:00", 1, TariffArea::City),
        call("31.01.1997 23:59:59", "01.02.1997 00:10:00", 3, TariffArea::City),
        call("01.02.1997 09:00:00", "01.02.1997 09:10:00", 99, TariffArea::City), // not January
    };
    const MonthDetail january = CallOverview(calls).monthDetail(1997, 1);
    EXPECT_EQ(january.sums.all.calls, 4);
    // 10 + 20 + 1 + 3 units, without the 99 of February.
    EXPECT_EQ(january.sums.all.units, 34);
    EXPECT_EQ(january.sums.byArea[0].units, 4);
    EXPECT_EQ(january.sums.byArea[1].units, 20);
    EXPECT_EQ(january.sums.byArea[3].seconds, 31 * 60);
    // 20 + 1 + 3 units. The call from Friday into Saturday counts as a workday call because of its
    // start.
    EXPECT_EQ(january.byDayType[0].units, 24);
    EXPECT_EQ(january.byDayType[1].units, 10);
    EXPECT_EQ(january.byBand[0].units, 1);  // 0-2
    EXPECT_EQ(january.byBand[3].units, 20); // 9-12
    // The two calls begun just before midnight, 10 and 3 units, though both stop in the hours of
    // band 1.
    EXPECT_EQ(january.byBand[6].units, 13); // 21-24
    std::int64_t bandCalls = 0;
    for (const CallSums& b : january.byBand)
        bandCalls += b.calls;
    // Each of the four calls must lie in exactly one band.
    EXPECT_EQ(bandCalls, 4);
}

TEST(CallOverview, TheFiveDearestCallsDearestFirstEarlierFirstAmongEquals) {
    std::vector<CallRecord> calls;
    // The calls start on 10 March and the days after it, so 80 units fall on the 15th and the two
    // calls of 50 on the 11th and the 13th. With eight calls for five places, the 5, 3 and 1 must
    // drop out.
    const std::int32_t units[] = {5, 50, 7, 50, 1, 80, 7, 3};
    for (int i = 0; i < 8; ++i) {
        std::string day = std::to_string(10 + i);
        calls.push_back(call(day + ".03.1997 10:00:00", day + ".03.1997 10:05:00", units[i]));
    }
    // Now the 13th stands before the 11th, so the wanted order can only come from the start dates
    // and not from the order of the list.
    std::swap(calls[1], calls[3]); // the later of the two dear ones first in the list
    const MonthDetail march = CallOverview(calls).monthDetail(1997, 3);
    ASSERT_EQ(march.expensiveCount, 5u);
    const std::pair<std::int32_t, std::uint16_t> wanted[] = {
        {80, 15}, {50, 11}, {50, 13}, {7, 12}, {7, 16}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(march.mostExpensive[i].chargedUnits, wanted[i].first) << i;
        EXPECT_EQ(march.mostExpensive[i].startDate.day, wanted[i].second) << i;
    }
    // With fewer calls than places, only the first expensiveCount entries mean anything.
    const MonthDetail few = CallOverview({calls[0], calls[4]}).monthDetail(1997, 3);
    EXPECT_EQ(few.expensiveCount, 2u);
}

TEST(CallOverview, BillOverAPeriodThatIsNoCalendarMonth) {
    // The period runs from 15 January to 14 February. The outer two calls miss it by one second
    // each; the inner three add up to 60 units, including the one that stops after the last day.
    const std::vector<CallRecord> calls = {
        call("14.01.1997 23:59:59", "15.01.1997 00:10:00", 100), // before the period
        call("15.01.1997 00:00:00", "15.01.1997 00:10:00", 10),  // first second
        call("31.01.1997 23:50:00", "01.02.1997 00:10:00", 20),
        call("14.02.1997 23:59:59", "15.02.1997 00:30:00", 30), // last second
        call("15.02.1997 00:00:00", "15.02.1997 00:10:00", 1000),
    };
    CallOverview overview(calls);
    const BillPeriod period{*calendarDate(1997, 1, 15), *calendarDate(1997, 2, 14)};
    struct Bill {
        const char* name;
        std::int64_t billed;
        std::int64_t differenceUnits;
    };
    // Covers the three signs of the difference: 63 - 60 is 3 units or 36 pfennig, and 58 - 60 is
    // -2 units or -24 pfennig.
    for (const Bill& bill : {Bill{"above the list", 63, 3}, Bill{"equal to the list", 60, 0},
                             Bill{"below the list", 58, -2}}) {
        SCOPED_TRACE(bill.name);
        const BillComparison c = overview.compareBill(period, bill.billed);
        EXPECT_EQ(c.listed.calls, 3);
        EXPECT_EQ(c.listed.units, 60);
        EXPECT_EQ(c.billedUnits, bill.billed);
        EXPECT_EQ(c.differenceUnits, bill.differenceUnits);
        EXPECT_EQ(c.differencePfennig, bill.differenceUnits * 12);
    }
    // A period whose first and last day are the same still holds that day. The call that stops on
    // 15 February but began on the 14th stays out, which leaves 1000 units.
    const BillPeriod oneDay{*calendarDate(1997, 2, 15), *calendarDate(1997, 2, 15)};
    EXPECT_EQ(overview.compareBill(oneDay, 0).listed.units, 1000);
}

} // namespace
