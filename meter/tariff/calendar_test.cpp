/*
 * Checks the calendar functions against fixed dates, by a round trip over the supported range, and
 * with readings that must be refused. The fixed dates pin the absolute values, which a round trip
 * alone would not: an equal shift in both directions would cancel out there.
 */
#include "meter/tariff/calendar.h"

#include <gtest/gtest.h>

namespace {

TEST(Calendar, CountsDaysAndWeekdaysOverMonthsYearsAndLeapDays) {
    struct Case {
        CalendarReading date; // without its day of week
        std::int64_t day;
        std::uint16_t weekday;
    };
    // The rows around the end of February cover 2000, a leap year although it is a century year,
    // and 1900, which is none; the last two rows are the ends of the range.
    const Case cases[] = {
        {{1970, 1, 1, 0}, 0, 4},      {{1969, 12, 31, 0}, -1, 3},
        {{1997, 1, 6, 0}, 9867, 1},   {{1997, 1, 11, 0}, 9872, 6},
        {{1997, 1, 12, 0}, 9873, 0},  {{1997, 1, 31, 0}, 9892, 5},
        {{1996, 12, 31, 0}, 9861, 2}, {{1996, 2, 29, 0}, 9555, 4},
        {{2000, 2, 29, 0}, 11016, 2}, {{2000, 3, 1, 0}, 11017, 3},
        {{1900, 3, 1, 0}, -25508, 4}, {{2024, 12, 31, 0}, 20088, 2},
        {{1, 1, 1, 0}, -719162, 1},   {{9999, 12, 31, 0}, 2932896, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.date.day << '.' << c.date.month << '.' << c.date.year);
        const CalendarReading withWeekday{c.date.year, c.date.month, c.date.day, c.weekday};
        EXPECT_TRUE(isValidDate(c.date));
        ASSERT_TRUE(dayNumber(c.date).has_value());
        EXPECT_EQ(*dayNumber(c.date), c.day);
        EXPECT_EQ(weekdayOfDayNumber(c.day), c.weekday);
        EXPECT_EQ(dateOfDayNumber(c.day), withWeekday);
        EXPECT_EQ(calendarDate(c.date.year, c.date.month, c.date.day), withWeekday);
    }
}

TEST(Calendar, EveryDayNumberOfTheYearsGoesBackToItsDate) {
    // A step of 13 shares no factor with 7, so the walk meets all weekdays.
    for (std::int64_t day = -719162; day <= 2932896; day += 13) {
        CalendarReading date = dateOfDayNumber(day);
        // An empty result compares unequal to a number, so a date refused as invalid fails here
        // too.
        ASSERT_EQ(dayNumber(date), day) << day;
    }
}

TEST(Calendar, RejectsWhatIsNoDate) {
    const CalendarReading noDates[] = {
        {0, 0, 0, 0},     {0, 1, 1, 0},     {1997, 0, 1, 0},  {1997, 13, 1, 0}, {1997, 1, 0, 0},
        {1997, 4, 31, 0}, {1900, 2, 29, 0}, {1997, 2, 29, 0}, {10000, 1, 1, 0},
    };
    for (const CalendarReading& date : noDates) {
        SCOPED_TRACE(testing::Message() << date.day << '.' << date.month << '.' << date.year);
        EXPECT_FALSE(isValidDate(date));
        EXPECT_FALSE(dayNumber(date).has_value());
        EXPECT_FALSE(calendarDate(date.year, date.month, date.day).has_value());
    }
}

} // namespace
