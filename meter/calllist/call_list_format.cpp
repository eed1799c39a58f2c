#include "meter/calllist/call_list_format.h"

#include "charset/decimal.h"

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

std::string formatListDuration(std::int64_t seconds) {
    std::string text;
    const auto hours = static_cast<std::uint64_t>(seconds / 3600);
    if (hours < 10)
        text += '0';
    appendDecimal(text, hours);
    text += ':';
    appendTwoDigits(text, static_cast<unsigned>(seconds / 60 % 60));
    text += ':';
    appendTwoDigits(text, static_cast<unsigned>(seconds % 60));
    return text;
}

std::string formatListNumber(std::uint64_t value) {
    std::string text;
    appendDecimal(text, value);
    return text;
}

std::string formatCount(std::uint64_t count, std::string_view one, std::string_view many) {
    std::string text = formatListNumber(count);
    text += ' ';
    text += count == 1 ? one : many;
    return text;
}

std::string formatListAmount(std::int64_t pfennig) {
    std::string text;
    appendPfennig(text, pfennig, ',');
    return text;
}

std::string formatHeaderRow() {
    std::string row(callListHeader);
    row += callListLineEnd;
    return row;
}

std::string formatCallRow(const CallRecord& record, std::string_view lineEnd,
                          CallListColumns columns) {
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
    appendDecimal(row, static_cast<std::uint64_t>(record.chargedUnits));
    row += ';';
    row += formatListAmount(record.amountPfennig);
    if (columns == CallListColumns::WithDuration) {
        row += ';';
        row += formatListDuration(record.durationSeconds);
    }
    row += lineEnd;
    return row;
}
