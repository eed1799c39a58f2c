/*
 * Converts between dates and day numbers by integer arithmetic on eras of 400 years, each 146097
 * days long. dayNumber turns down invalid dates through isValidDate, and calendarDate relies on
 * that before it fills in the weekday. dateOfDayNumber checks no range, so its caller keeps to the
 * supported days.
 */
#include "meter/tariff/calendar.h"

namespace {

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

} // namespace

bool isValidDate(const CalendarReading& date) {
    // The month has to be in range before daysInMonth uses it as an index.
    if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12)
        return false;
    return date.day >= 1 && date.day <= daysInMonth(date.year, date.month);
}

std::optional<std::int64_t> dayNumber(const CalendarReading& date) {
    if (!isValidDate(date))
        return std::nullopt;
    // Counted in years that begin on 1 March, so the leap day comes last.
    std::int64_t year = date.month <= 2 ? date.year - 1 : date.year;
    std::int64_t era = year / 400;
    std::int64_t yearOfEra = year - era * 400;
    std::int64_t monthFromMarch = (date.month + 9) % 12;
    // The division gives the days before the month: 31 for April (155 / 5), 61 for May (308 / 5).
    std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

std::uint16_t weekdayOfDayNumber(std::int64_t day) {
    // 1 January 1970 was a Thursday.
    std::int64_t weekday = (day + 4) % 7;
    // The remainder takes the sign of its dividend: day -5 gives -1, which becomes 6, a Saturday.
    return static_cast<std::uint16_t>(weekday < 0 ? weekday + 7 : weekday);
}

CalendarReading dateOfDayNumber(std::int64_t day) {
    // The steps of dayNumber backwards, in years that begin on 1 March.
    std::int64_t shifted = day + 719468;
    // Rounds down for negative values too, so that dayOfEra stays within 0..146096.
    std::int64_t era = (shifted >= 0 ? shifted : shifted - 146096) / 146097;
    std::int64_t dayOfEra = shifted - era * 146097;
    // The corrections take out the leap days; for the last day, 146096, they give 145999 / 365 =
    // 399 and not 400.
    std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    std::int64_t month = monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9;
    std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
            static_cast<std::uint16_t>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1),
            weekdayOfDayNumber(day)};
}

std::optional<CalendarReading> calendarDate(std::uint16_t year, std::uint16_t month,
                                            std::uint16_t day) {
    CalendarReading date{year, month, day, 0};
    std::optional<std::int64_t> number = dayNumber(date);
    if (!number)
        return std::nullopt;
    date.dayOfWeek = weekdayOfDayNumber(*number);
    return date;
}
