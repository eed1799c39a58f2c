#include "meter/overview/bill_entry.h"

#include "charset/cp1252_literal.h"
#include "charset/join_text.h"
#include "charset/trim_blanks.h"
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_reader.h"
#include "meter/tariff/calendar.h"

namespace {

// Empty text is refused, which catches "06..1997" and a blank units field. Signs and commas fail
// as well.
bool allDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Needs digits only, and at most nine of them: 999999999 fits 32 bits, ten digits may not. Callers
// check both beforehand.
std::uint32_t numberOf(std::string_view digits) {
    std::uint32_t value = 0;
    for (char digit : digits)
        value = value * 10 + static_cast<std::uint32_t>(digit - '0');
    return value;
}

bool isThousandsSeparator(char c) {
    return c == '.' || c == ' ' || c == '\xA0';
}

// The digits of a whole number as a bill prints it: plain ("1045") or with a point or a blank
// between the thousands ("1.045", "1 045", "1.234.567"). Nothing when it is no such number.
std::optional<std::string> digitsOfGroupedNumber(std::string_view text) {
    std::string digits;
    std::size_t groupLength = 0;
    bool grouped = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
            ++groupLength;
            continue;
        }
        if (!isThousandsSeparator(c) || groupLength == 0 || (grouped && groupLength != 3) ||
            (!grouped && groupLength > 3))
            return std::nullopt;
        grouped = true;
        groupLength = 0;
    }
    if (digits.empty() || (grouped && groupLength != 3))
        return std::nullopt;
    return digits;
}

std::string_view withoutLeadingZeros(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    return digits;
}

// The next part of a date up to the next '.', or to the end.
std::string_view takePart(std::string_view& text) {
    // Shortens the caller's text: "06.01.1997" returns "06" and leaves "01.1997". Without a dot it
    // takes everything and leaves nothing, so the next part fails allDigits.
    const std::size_t dot = text.find('.');
    std::string_view part = text.substr(0, dot);
    text.remove_prefix(dot == std::string_view::npos ? text.size() : dot + 1);
    return part;
}

std::optional<std::uint16_t> yearOf(std::string_view digits) {
    if (!allDigits(digits) || (digits.size() != 2 && digits.size() != 4))
        return std::nullopt;
    std::uint32_t year = numberOf(digits);
    // 97 becomes 1997 and 79 becomes 2079. Four digits are taken as they stand.
    if (digits.size() == 2)
        year += year >= firstTwoDigitYearOf1900s ? 1900 : 2000;
    return static_cast<std::uint16_t>(year);
}

std::string dayProblem(std::string_view which, std::string_view typed) {
    // An empty field gets a plain request, since there is nothing to quote. Callers pass trimmed
    // text, so blanks alone count as empty.
    if (typed.empty())
        return joinText({"Bitte geben Sie den ", which,
                         " Tag der Rechnung ein, als TT.MM.JJJJ, zum Beispiel 01.01.1997."});
    return joinText({"„"_cp1252, typed, "“ ist kein gültiges Datum. Bitte geben Sie den "_cp1252,
                     which, " Tag der Rechnung als TT.MM.JJJJ ein, zum Beispiel 01.01.1997."});
}

} // namespace

std::optional<CalendarReading> readDayText(std::string_view text) {
    text = trimmedBlanks(text);
    const std::string_view day = takePart(text);
    const std::string_view month = takePart(text);
    const std::string_view year = text;
    if (!allDigits(day) || day.size() > 2 || !allDigits(month) || month.size() > 2 ||
        year.find('.') != std::string_view::npos)
        return std::nullopt;
    const std::optional<std::uint16_t> fullYear = yearOf(year);
    if (!fullYear)
        return std::nullopt;
    return calendarDate(*fullYear, static_cast<std::uint16_t>(numberOf(month)),
                        static_cast<std::uint16_t>(numberOf(day)));
}

std::variant<BillEntry, std::string>
readBillEntry(std::string_view firstDay, std::string_view lastDay, std::string_view units) {
    const std::optional<CalendarReading> first = readDayText(firstDay);
    if (!first)
        return dayProblem("ersten", trimmedBlanks(firstDay));
    const std::optional<CalendarReading> last = readDayText(lastDay);
    if (!last)
        return dayProblem("letzten", trimmedBlanks(lastDay));
    if (dayNumber(*last) < dayNumber(*first))
        return joinText({"Der letzte Tag der Rechnung (", formatListDate(*last),
                         ") liegt vor ihrem ersten Tag (", formatListDate(*first), ")."});
    const std::string_view typed = trimmedBlanks(units);
    const std::optional<std::string> digits = digitsOfGroupedNumber(typed);
    if (!digits)
        return std::string("Bitte geben Sie die Einheiten der Rechnung als ganze Zahl ein, zum "
                           "Beispiel 1230.");
    const std::string_view significant = withoutLeadingZeros(*digits);
    static_assert(maxBilledUnitDigits == 9, "the message names the largest number of units");
    if (significant.size() > maxBilledUnitDigits)
        return joinText(
            {"„"_cp1252, typed,
             "“ ist zu groß: Eine Rechnung hat höchstens 999.999.999 Einheiten."_cp1252});
    return BillEntry{{*first, *last}, static_cast<std::int64_t>(numberOf(significant))};
}
