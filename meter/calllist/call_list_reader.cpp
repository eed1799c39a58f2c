#include "meter/calllist/call_list_reader.h"

#include "charset/cp1252_literal.h"
#include "charset/decimal.h"
#include "charset/join_text.h"
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_rows.h"
#include "meter/tariff/calendar.h"

#include <array>
#include <optional>

namespace {

constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

struct LineProblem {
    std::string reason;
};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A run of minDigits..maxDigits decimal digits and nothing else.
std::optional<std::uint32_t> parseDigits(std::string_view text, std::size_t minDigits,
                                         std::size_t maxDigits) {
    // The callers ask for at most six digits, so the value stays within 999999 and cannot
    // overflow. Signs and blanks fail the digit test below.
    if (text.size() < minDigits || text.size() > maxDigits)
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

// Splits at every separator; always at least one part.
template <std::size_t N>
std::size_t splitInto(std::string_view text, char separator,
                      std::array<std::string_view, N>& parts) {
    std::size_t count = 0;
    while (true) {
        std::size_t end = text.find(separator);
        // Parts beyond N are counted but not stored. The caller sees from the count that
        // "1.2.1997.5" has four parts and refuses it.
        if (count < N)
            parts[count] = text.substr(0, end);
        ++count;
        if (end == std::string_view::npos)
            return count;
        text.remove_prefix(end + 1);
    }
}

// A year of four digits, or of two as spreadsheets show it.
std::optional<std::uint32_t> parseYear(std::string_view text) {
    // Every length other than two needs exactly four digits, so "997" or an empty year fails.
    if (text.size() != 2)
        return parseDigits(text, 4, 4);
    auto year = parseDigits(text, 2, 2);
    if (!year)
        return std::nullopt;
    // Two-digit years below the constant belong to the 2000s, the constant itself and those above
    // to the 1900s.
    return *year + (*year < firstTwoDigitYearOf1900s ? 2000u : 1900u);
}

std::optional<CalendarReading> parseDate(std::string_view text) {
    std::array<std::string_view, 3> parts;
    if (splitInto(text, '.', parts) != 3)
        return std::nullopt;
    auto day = parseDigits(parts[0], 1, 2);
    // One digit is enough for day and month, so "6.1.1997" is split into the same numbers as
    // "06.01.1997".
    auto month = parseDigits(parts[1], 1, 2);
    auto year = parseYear(parts[2]);
    if (!day || !month || !year)
        return std::nullopt;
    return calendarDate(static_cast<std::uint16_t>(*year), static_cast<std::uint16_t>(*month),
                        static_cast<std::uint16_t>(*day));
}

std::optional<ClockReading> parseClock(std::string_view text) {
    std::array<std::string_view, 3> parts;
    if (splitInto(text, ':', parts) != 3)
        return std::nullopt;
    // The hour may have one digit, as in "9:05:07"; minute and second need two.
    auto hour = parseDigits(parts[0], 1, 2);
    auto minute = parseDigits(parts[1], 2, 2);
    auto second = parseDigits(parts[2], 2, 2);
    if (!hour || !minute || !second)
        return std::nullopt;
    // The list holds no hundredths, so a call read back has 0 there whatever was measured.
    ClockReading clock{static_cast<std::uint16_t>(*hour), static_cast<std::uint16_t>(*minute),
                       static_cast<std::uint16_t>(*second), 0};
    // The digit checks alone would let "99:99:99" through.
    if (!isValidClock(clock))
        return std::nullopt;
    return clock;
}

std::optional<DayType> parseDayType(std::string_view text) {
    // Compares with the names the writer uses, to the letter; the short form "Sa/So/Ft" does not
    // match.
    for (DayType type : {DayType::Workday, DayType::Weekend})
        if (text == dayTypeName(type))
            return type;
    return std::nullopt;
}

std::optional<TariffArea> parseArea(std::string_view text) {
    // A new area must be added to this list as well as to areaName, or rows written with it cannot
    // be read back.
    for (TariffArea area :
         {TariffArea::City, TariffArea::Region50, TariffArea::Region200, TariffArea::Fern})
        if (text == areaName(area))
            return area;
    return std::nullopt;
}

// A whole number of charge units, up to six digits.
std::optional<std::int32_t> parseUnits(std::string_view text) {
    auto units = parseDigits(text, 1, 6);
    if (!units)
        return std::nullopt;
    return static_cast<std::int32_t>(*units);
}

// DM with a decimal comma and at most two decimals: "1,32", "2,4", "3".
std::optional<std::int64_t> parseAmount(std::string_view text) {
    return readPfennig(text, ",", 6);
}

// Hours of one or more digits, minutes and seconds of two: "00:07:33", "4:00:00", "123:04:05".
std::optional<std::int64_t> parseDuration(std::string_view text) {
    std::array<std::string_view, 3> parts;
    if (splitInto(text, ':', parts) != 3)
        return std::nullopt;
    auto hours = parseDigits(parts[0], 1, 6);
    auto minutes = parseDigits(parts[1], 2, 2);
    auto seconds = parseDigits(parts[2], 2, 2);
    if (!hours || !minutes || !seconds || *minutes > 59 || *seconds > 59)
        return std::nullopt;
    return std::int64_t{*hours} * 3600 + *minutes * 60 + *seconds;
}

std::string mismatchReason(const CallRecord& record) {
    const auto count = static_cast<std::uint64_t>(record.chargedUnits);
    return joinText(
        {"Der Betrag ", formatListAmount(record.amountPfennig), " DM paßt nicht zu "_cp1252,
         formatCount(count, "Einheit", "Einheiten"), " (", formatListNumber(count), " × "_cp1252,
         formatListAmount(tariff1997.pfennigOfUnits(1)),
         " DM = ", formatListAmount(tariff1997.pfennigOfUnits(record.chargedUnits)), " DM)."});
}

// Why a field does not hold what its column needs, by column.
constexpr std::array<std::string_view, callListFieldCount> fieldProblems = {
    "Das Startdatum ist kein gültiges Datum (TT.MM.JJJJ, z. B. 06.01.1997)."_cp1252,
    "Die Startzeit ist keine gültige Uhrzeit (HH:MM:SS, z. B. 09:05:07)."_cp1252,
    "Das Stopdatum ist kein gültiges Datum (TT.MM.JJJJ, z. B. 06.01.1997)."_cp1252,
    "Die Stopzeit ist keine gültige Uhrzeit (HH:MM:SS, z. B. 09:05:07)."_cp1252,
    "Der Starttag muß „Werktag“ oder „Samstag/Sonntag/Feiertag“ sein."_cp1252,
    "Der Stoptag muß „Werktag“ oder „Samstag/Sonntag/Feiertag“ sein."_cp1252,
    "Der Tarifbereich muß „City“, „Region 50“, „Region 200“ oder „Fern“ sein."_cp1252,
    "Die Einheiten müssen eine ganze Zahl von 0 bis 999999 sein."_cp1252,
    "Der Betrag muß in DM mit Dezimalkomma stehen (z. B. 1,32)."_cp1252,
    "Die Dauer muß in Stunden, Minuten und Sekunden stehen (HH:MM:SS, z. B. 00:07:33)."_cp1252,
};

// Leaves the field untouched when there is no value, and lets parseField handle parsing, storing
// and the result in one step.
template <typename T> bool assign(std::optional<T> value, T& field) {
    if (value)
        field = *value;
    return value.has_value();
}

// Reads the field of one column into the record; false if it does not fit the column.
bool parseField(std::size_t column, std::string_view text, CallRecord& record) {
    switch (column) {
    case 0:
        return assign(parseDate(text), record.startDate);
    case 1:
        return assign(parseClock(text), record.startClock);
    case 2:
        return assign(parseDate(text), record.stopDate);
    case 3:
        return assign(parseClock(text), record.stopClock);
    case 4:
        return assign(parseDayType(text), record.startDayType);
    case 5:
        return assign(parseDayType(text), record.stopDayType);
    case 6:
        return assign(parseArea(text), record.area);
    case 7:
        return assign(parseUnits(text), record.chargedUnits);
    case 8:
        return assign(parseAmount(text), record.amountPfennig);
    default:
        return assign(parseDuration(text), record.durationSeconds);
    }
}

std::size_t fieldCountOf(CallListColumns columns) {
    return columns == CallListColumns::WithDuration ? callListFieldCount
                                                    : fieldCountWithoutDuration;
}

// The first nine fields, then the duration where the list keeps it and the row has one; else
// the duration is the time between the readings.
std::optional<LineProblem> parseFields(const std::vector<std::string>& fields,
                                       CallListColumns columns, CallRecord& record) {
    for (std::size_t column = 0; column < fieldCountWithoutDuration; ++column)
        if (!parseField(column, fields[column], record))
            return LineProblem{std::string(fieldProblems[column])};
    if (record.amountPfennig != tariff1997.pfennigOfUnits(record.chargedUnits))
        return LineProblem{mismatchReason(record)};
    const std::size_t duration = fieldCountWithoutDuration;
    if (columns == CallListColumns::WithoutDuration || fields.size() <= duration ||
        fields[duration].empty())
        record.durationSeconds = readingsDurationSeconds(record);
    else if (!parseField(duration, fields[duration], record))
        return LineProblem{std::string(fieldProblems[duration])};
    return std::nullopt;
}

// The fields of a row, and perhaps notes beside them, which are not read.
std::optional<LineProblem> parseRow(const CallListRow& row, CallListColumns columns,
                                    CallRecord& record) {
    if (row.fields.size() < fieldCountWithoutDuration)
        return LineProblem{"Die Zeile hat " + formatListNumber(row.fields.size()) + " statt " +
                           formatListNumber(fieldCountOf(columns)) +
                           " durch Semikolon getrennte Felder."};
    return parseFields(row.fields, columns, record);
}

// The columns the header row names: the first nine names, and "Dauer" after them in a list
// that keeps the durations; nothing for a row that is no header.
std::optional<CallListColumns> headerColumns(const CallListRow& row) {
    std::array<std::string_view, callListFieldCount> names;
    splitInto(callListHeader, ';', names);
    if (row.fields.size() < fieldCountWithoutDuration)
        return std::nullopt;
    for (std::size_t column = 0; column < fieldCountWithoutDuration; ++column)
        if (row.fields[column] != names[column])
            return std::nullopt;
    if (row.fields.size() > fieldCountWithoutDuration &&
        row.fields[fieldCountWithoutDuration] == names[fieldCountWithoutDuration])
        return CallListColumns::WithDuration;
    return CallListColumns::WithoutDuration;
}

CallListReading faultOf(CallListFault fault, std::size_t line, std::string reason) {
    // Starts from a new reading, so records parsed before the bad line do not reach the caller.
    CallListReading reading;
    reading.fault = fault;
    reading.badLine = line;
    reading.reason = std::move(reason);
    return reading;
}

} // namespace

CallListReading readCallList(std::string_view bytes) {
    if (bytes.size() > maxCallListBytes)
        return faultOf(CallListFault::TooLarge, 0, std::string(callListTooLargeReason));
    if (bytes.starts_with(utf8ByteOrderMark))
        bytes.remove_prefix(utf8ByteOrderMark.size());
    if (bytes.empty())
        return faultOf(CallListFault::NotACallList, 1, "Die Datei ist leer.");
    CallListRowReader rows(bytes);
    CallListRow row;
    std::optional<CallListColumns> columns;
    if (rows.next(row) == RowProblem::None)
        columns = headerColumns(row);
    if (!columns)
        return faultOf(CallListFault::NotACallList, 1,
                       "Die erste Zeile ist nicht die Kopfzeile einer Gesprächsliste."_cp1252);
    CallListReading reading;
    reading.columns = *columns;
    while (!rows.atEnd()) {
        if (RowProblem problem = rows.next(row); problem != RowProblem::None)
            return faultOf(CallListFault::BadLine, row.line, rowProblemReason(problem));
        if (row.empty())
            continue;
        CallRecord record;
        if (auto problem = parseRow(row, *columns, record))
            return faultOf(CallListFault::BadLine, row.line, std::move(problem->reason));
        reading.records.push_back(record);
    }
    return reading;
}

std::string describeFault(const CallListReading& reading) {
    // The line number is shown for a bad line alone; the other reasons speak of the file as a
    // whole or already name the first line.
    if (reading.fault == CallListFault::BadLine)
        return "Zeile " + formatListNumber(reading.badLine) + ": " + reading.reason;
    return reading.reason;
}
