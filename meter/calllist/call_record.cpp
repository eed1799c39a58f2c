#include "meter/calllist/call_record.h"

#include "text/cp1252_literal.h"

#include <array>

namespace {

bool isLeapYear(unsigned year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

unsigned daysInMonth(unsigned year, unsigned month) {
    static constexpr std::array<unsigned, 12> days = {31, 28, 31, 30, 31, 30,
                                                      31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

bool isValidDayType(DayType type) {
    return type == DayType::Workday || type == DayType::Weekend;
}

bool isValidArea(TariffArea area) {
    return area >= TariffArea::City && area <= TariffArea::Fern;
}

bool isValidCalendarDate(const CalendarReading& date) {
    return isValidDate(date.year, date.month, date.day);
}

} // namespace

bool isValidDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

std::uint16_t dayOfWeekOf(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    static constexpr std::array<unsigned, 12> monthOffset = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    unsigned y = month < 3 ? year - 1u : year;
    return static_cast<std::uint16_t>(
        (y + y / 4 - y / 100 + y / 400 + monthOffset[month - 1] + day) % 7);
}

bool isValidClock(const ClockReading& clock) {
    return clock.hour <= 23 && clock.minute <= 59 && clock.second <= 59;
}

std::optional<std::string> recordProblem(const CallRecord& record) {
    if (!isValidCalendarDate(record.startDate) || !isValidCalendarDate(record.stopDate))
        return "Das Datum des Gesprächs ist ungültig."_cp1252;
    if (!isValidClock(record.startClock) || !isValidClock(record.stopClock))
        return "Die Uhrzeit des Gesprächs ist ungültig."_cp1252;
    if (!isValidDayType(record.startDayType) || !isValidDayType(record.stopDayType))
        return "Die Tagesart des Gesprächs ist nicht gesetzt."_cp1252;
    if (!isValidArea(record.area))
        return "Der Tarifbereich des Gesprächs ist ungültig."_cp1252;
    if (record.chargedUnits < 0 || record.chargedUnits > maxRecordUnits)
        return "Die Zahl der Einheiten des Gesprächs ist ungültig."_cp1252;
    if (record.amountPfennig != record.chargedUnits * pfennigPerUnit)
        return "Der Betrag des Gesprächs paßt nicht zu seinen Einheiten."_cp1252;
    return std::nullopt;
}
