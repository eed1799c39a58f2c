/*
 * Builds the text of a call list file from call records. formatCallRow joins the pieces in the
 * order of the header's columns, and the small helpers append digits without using the locale. The
 * reader compares its fields with the day type and area names given here, so a changed word also
 * changes which files can be read.
 */
#include "meter/calllist/call_list_format.h"

namespace {

void appendTwoDigits(std::string& out, unsigned value) {
    // The second % 10 drops the hundreds, so a value above 99 shows its last two digits: 132 would
    // give "32".
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

void appendNumber(std::string& out, std::uint64_t value) {
    // The largest 64-bit value, 18446744073709551615, has exactly 20 digits.
    char digits[20];
    int count = 0;
    // Digits come out last first and are appended in reverse below. The loop runs at least once,
    // so that 0 gives "0".
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        out += digits[--count];
}

} // namespace

std::string_view dayTypeName(DayType type) {
    // Any value but Weekend, even an unset one, reads as "Werktag"; recordProblem has to sort such
    // records out beforehand.
    return type == DayType::Weekend ? "Samstag/Sonntag/Feiertag" : "Werktag";
}

std::string_view shortDayTypeName(DayType type) {
    return type == DayType::Weekend ? "Sa/So/Ft" : "Werktag";
}

std::string_view areaName(TariffArea area) {
    switch (area) {
    case TariffArea::City:
        return "City";
    case TariffArea::Region50:
        return "Region 50";
    case TariffArea::Region200:
        return "Region 200";
    case TariffArea::Fern:
        return "Fern";
    }
    // Reached just for a value outside the enumeration.
    return "City";
}

std::string formatListDate(const CalendarReading& date) {
    std::string text;
    appendTwoDigits(text, date.day);
    text += '.';
    appendTwoDigits(text, date.month);
    text += '.';
    // Two halves give four digits with leading zeros: 999 becomes 09 and 99, hence "0999".
    appendTwoDigits(text, date.year / 100);
    appendTwoDigits(text, date.year % 100);
    return text;
}

std::string formatListClock(const ClockReading& clock) {
    std::string text;
    appendTwoDigits(text, clock.hour);
    text += ':';
    appendTwoDigits(text, clock.minute);
    text += ':';
    appendTwoDigits(text, clock.second);
    return text;
}

std::string formatListNumber(std::uint64_t value) {
    std::string text;
    appendNumber(text, value);
    return text;
}

std::string formatListAmount(std::int64_t pfennig) {
    std::string text;
    // The sign is written by itself, because -5 has a whole part of 0 and would otherwise lose it;
    // the result is "-0,05".
    if (pfennig < 0)
        text += '-';
    // Subtracting in unsigned arithmetic gives the right magnitude even for the smallest 64-bit
    // number, whose plain negation would overflow.
    std::uint64_t magnitude = pfennig < 0 ? 0u - static_cast<std::uint64_t>(pfennig)
                                          : static_cast<std::uint64_t>(pfennig);
    appendNumber(text, magnitude / 100);
    text += ',';
    appendTwoDigits(text, static_cast<unsigned>(magnitude % 100));
    return text;
}

std::string formatHeaderRow() {
    std::string row(callListHeader);
    row += callListLineEnd;
    return row;
}

std::string formatCallRow(const CallRecord& record, std::string_view lineEnd) {
    std::string row;
    row += formatListDate(record.startDate);
    row += ';';
    row += formatListClock(record.startClock);
    row += ';';
    row += formatListDate(record.stopDate);
    row += ';';
    row += formatListClock(record.stopClock);
    row += ';';
    row += dayTypeName(record.startDayType);
    row += ';';
    row += dayTypeName(record.stopDayType);
    row += ';';
    row += areaName(record.area);
    row += ';';
    // A negative count would turn into a huge number in this cast, so the record must have passed
    // recordProblem.
    appendNumber(row, static_cast<std::uint64_t>(record.chargedUnits));
    row += ';';
    row += formatListAmount(record.amountPfennig);
    row += lineEnd;
    return row;
}
