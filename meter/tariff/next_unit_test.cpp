#include "meter/tariff/calendar.h"
#include "meter/tariff/call_pricing.h"
#include "meter/tariff/local_time.h"
#include "meter/tariff/next_unit.h"

#include <gtest/gtest.h>

namespace {

constexpr DayType W = DayType::Workday;
constexpr DayType E = DayType::Weekend;

// A call from `start` priced after `seconds`, with the day types of the weekdays it reached.
struct TimedCall {
    CallMoment start;
    TariffArea area;

    CallMoment at(std::int64_t seconds) const {
        return momentAt(*momentMilliseconds(start.clock, start.date) +
                        seconds * millisecondsPerSecond);
    }
    CallCostResult priceAt(std::int64_t seconds) const {
        CallMoment stop = at(seconds);
        return priceCall({start.clock, start.date, stop.clock, stop.date,
                          dayTypeForWeekday(start.date.dayOfWeek),
                          dayTypeForWeekday(stop.date.dayOfWeek), area});
    }
    CallPosition positionAt(std::int64_t seconds) const {
        CallMoment now = at(seconds);
        CallMoment tomorrow = at(seconds + secondsPerDay);
        bool startDay = dayNumber(now.date) == dayNumber(start.date);
        return {secondsOfDay(now.clock),
                dayTypeForWeekday(startDay ? start.date.dayOfWeek : now.date.dayOfWeek),
                dayTypeForWeekday(tomorrow.date.dayOfWeek), area};
    }
};

CallMoment moment(std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                  CalendarReading date) {
    return {{hour, minute, second, 0}, date};
}

constexpr CalendarReading monday{1997, 1, 6, 1};
constexpr CalendarReading friday{1997, 1, 10, 5};
constexpr CalendarReading saturday{1997, 1, 11, 6};

// Over every second of a stretch of the call, the reading names the very second at which the
// meter's own price first charges one unit more, and no unit begins before it.
TEST(SecondsToNextUnit, NamesTheSecondAtWhichThePriceChargesTheNextUnit) {
    struct Case {
        const char* what;
        TimedCall call;
        std::int64_t fromSecond;
        std::int64_t toSecond;
    };
    const Case cases[] = {
        {"a City call in the morning", {moment(10, 0, 0, monday), TariffArea::City}, 0, 400},
        {"through 12:00, Fern", {moment(11, 58, 13, monday), TariffArea::Fern}, 0, 300},
        {"through 18:00, City", {moment(17, 57, 0, monday), TariffArea::City}, 0, 400},
        {"through 21:00, Region 50", {moment(20, 58, 59, monday), TariffArea::Region50}, 0, 300},
        {"through midnight, Monday into Tuesday",
         {moment(23, 56, 30, monday), TariffArea::City},
         0,
         700},
        {"through midnight, Friday into Saturday",
         {moment(23, 57, 0, friday), TariffArea::Region200},
         0,
         500},
        {"through 5:00 on a Saturday", {moment(4, 58, 0, saturday), TariffArea::City}, 0, 600},
        {"a long call in its second day",
         {moment(11, 0, 0, friday), TariffArea::Fern},
         86400 - 200,
         86400 + 100},
    };
    for (const Case& c : cases) {
        for (std::int64_t s = c.fromSecond; s < c.toSecond; ++s) {
            const std::int32_t units = c.call.priceAt(s).chargedUnits;
            const std::int64_t next = secondsToNextUnit(c.call.priceAt(s), c.call.positionAt(s));
            ASSERT_GE(next, 1) << c.what << " at " << s;
            ASSERT_EQ(c.call.priceAt(s + next - 1).chargedUnits, units) << c.what << " at " << s;
            ASSERT_EQ(c.call.priceAt(s + next).chargedUnits, units + 1) << c.what << " at " << s;
        }
    }
}

TEST(SecondsToNextUnit, ANewCallWaitsOneWholeUnitLength) {
    struct Case {
        std::uint32_t secondOfDay;
        DayType dayType;
        TariffArea area;
        std::int64_t seconds;
    };
    const Case cases[] = {
        {10 * 3600, W, TariffArea::City, 90},      {10 * 3600, W, TariffArea::Fern, 12},
        {13 * 3600, W, TariffArea::Region200, 14}, // 13.5 s units: the 14th second completes one
        {10 * 3600, E, TariffArea::City, 150},     {3 * 3600, W, TariffArea::Region50, 120},
        {22 * 3600, E, TariffArea::Fern, 25},
    };
    for (const Case& c : cases) {
        CallCostResult fresh = callCostOf(0, tariff1997);
        EXPECT_EQ(secondsToNextUnit(fresh, {c.secondOfDay, c.dayType, c.dayType, c.area}),
                  c.seconds)
            << c.secondOfDay;
    }
}

} // namespace
