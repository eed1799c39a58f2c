/*
 * Checks the day arithmetic in both directions: known dates against their day numbers and
 * weekdays, a round trip across the years 1 to 9999, and readings that dayNumber must refuse.
 */
#include "meter/session/calendar_days.h"

#include <gtest/gtest.h>

namespace {

TEST(CalendarDays, CountsDaysAndWeekdaysOverMonthsYearsAndLeapDays) {
    struct Case {
        CalendarReading date;
        std::int64_t day;
        std::uint16_t weekday;
    };
    // The early rows test the remainder of a negative number: for -25508, (-25508 + 4) % 7 is -3
    // in C++, and only after adding 7 does it give the expected 4.
    const Case cases[] = {
        {{1970, 1, 1, 0}, 0, 4},      {{1969, 12, 31, 0}, -1, 3},   {{1997, 1, 6, 0}, 9867, 1},
        {{1996, 12, 31, 0}, 9861, 2}, {{2000, 2, 29, 0}, 11016, 2}, {{2000, 3, 1, 0}, 11017, 3},
        {{1900, 3, 1, 0}, -25508, 4}, {{1, 1, 1, 0}, -719162, 1},   {{9999, 12, 31, 0}, 2932896, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.year);
        ASSERT_TRUE(dayNumber(c.date).has_value());
        EXPECT_EQ(*dayNumber(c.date), c.day);
        EXPECT_EQ(weekdayOfDayNumber(c.day), c.weekday);
        CalendarReading back = dateOfDayNumber(c.day);
        // The table's dates carry weekday 0, so the expected reading is rebuilt with the weekday
        // that dateOfDayNumber must fill in.
        EXPECT_EQ(back, (CalendarReading{c.date.year, c.date.month, c.date.day, c.weekday}));
    }
}

TEST(CalendarDays, EveryDayNumberOfTheYearsGoesBackToItsDate) {
    // A step of 13 shares no factor with 7, so the walk meets every weekday.
    for (std::int64_t day = -719162; day <= 2932896; day += 13) {
        CalendarReading date = dateOfDayNumber(day);
        ASSERT_EQ(dayNumber(date), day) << day;
    }
}

TEST(CalendarDays, RejectsWhatIsNoDate) {
    for (CalendarReading date : {CalendarReading{}, CalendarReading{1997, 0, 1, 0},
                                 CalendarReading{1997, 13, 1, 0}, CalendarReading{1997, 4, 31, 0},
                                 CalendarReading{1900, 2, 29, 0}, CalendarReading{1997, 2, 29, 0},
                                 CalendarReading{10000, 1, 1, 0}, CalendarReading{1997, 1, 0, 0}})
        EXPECT_FALSE(dayNumber(date).has_value())
            << date.year << '-' << date.month << '-' << date.day;
    EXPECT_TRUE(isValidDate(CalendarReading{1996, 2, 29, 0}));
}

} // namespace
