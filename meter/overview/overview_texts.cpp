#include "meter/overview/overview_texts.h"

#include "charset/cp1252_literal.h"
#include "charset/join_text.h"
#include "meter/calllist/call_list_format.h"
#include "meter/texts/texts.h"

#include <initializer_list>

namespace {

// The pointers are constexpr and so refer to static storage, which keeps the views returned by
// monthName valid. Names with an umlaut go through `_cp1252`, as the texts are Windows-1252.
constexpr std::array<const char*, monthsPerYear> monthNames = {
    "Januar", "Februar", "März"_cp1252, "April",   "Mai",      "Juni",
    "Juli",   "August",  "September",   "Oktober", "November", "Dezember"};

constexpr std::array<const char*, monthsPerYear> monthAbbreviations = {
    "Jan", "Feb", "Mär"_cp1252, "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

// Negates in unsigned arithmetic, because negating the smallest std::int64_t as a signed value
// would overflow.
std::uint64_t magnitude(std::int64_t value) {
    return value < 0 ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// `value` only decides the sign; `digits` must come without one. Zero gets no sign.
std::string withSign(std::int64_t value, std::string digits) {
    if (value > 0)
        return "+" + digits;
    if (value < 0)
        return "-" + digits;
    return digits;
}

// The cells are views and may point into temporary strings of the caller. Those live until the
// call's full expression ends, so the views must not be kept beyond it.
void appendRow(std::string& out, std::initializer_list<std::string_view> cells) {
    bool first = true;
    for (std::string_view cell : cells) {
        if (!first)
            out += '\t';
        out += cell;
        first = false;
    }
    out += "\r\n";
}

void appendSumsRow(std::string& out, std::string_view label, const CallSums& sums) {
    const auto texts = sumTexts(sums);
    appendRow(out, {label, texts[0], texts[1], texts[2], texts[3]});
}

void appendYearRow(std::string& out, std::string_view label, const MonthSums& sums) {
    const auto texts = sumTexts(sums.all);
    std::array<std::string, areaCount> areas;
    for (std::size_t area = 0; area < areas.size(); ++area)
        areas[area] = amountText(sums.byArea[area].pfennig);
    appendRow(out, {label, texts[0], texts[1], texts[2], texts[3], areas[0], areas[1], areas[2],
                    areas[3]});
}

void appendMonthDetail(std::string& out, const MonthDetail& month) {
    const std::string_view sumHeadings = "\tGespräche\tDauer\tEinheiten\tDM"_cp1252;
    out += joinText({"\r\n", monthName(month.month), " ", countText(month.year), "\r\n"});
    out += joinText({"Tarifbereich", sumHeadings, "\r\n"});
    for (std::size_t area = 0; area < areaCount; ++area)
        appendSumsRow(out, areaName(areaAt(area)), month.sums.byArea[area]);
    out += joinText({"Tagesart", sumHeadings, "\r\n"});
    for (int type = 0; type < dayTypeCount; ++type)
        appendSumsRow(out, dayTypeLabel(type), month.byDayType[static_cast<std::size_t>(type)]);
    out += joinText({"Beginn", sumHeadings, "\r\n"});
    for (int band = 1; band <= bandCount; ++band)
        appendSumsRow(out, bandLabel(band), month.byBand[band - 1u]);
    appendRow(out, {"Die teuersten Gespräche"_cp1252, "Uhrzeit", "Dauer", "Bereich", "DM"});
    for (std::size_t i = 0; i < month.expensiveCount; ++i) {
        const CallRecord& call = month.mostExpensive[i];
        appendRow(out, {formatListDate(call.startDate), formatListClock(call.startClock),
                        durationText(call.durationSeconds), areaName(call.area),
                        amountText(call.amountPfennig)});
    }
}

} // namespace

std::string_view monthName(int month) {
    // For a month of 0 or less the cast gives a huge index, so `at` throws std::out_of_range, as
    // it does for 13.
    return monthNames.at(static_cast<std::size_t>(month - 1));
}

std::string_view monthAbbreviation(int month) {
    return monthAbbreviations.at(static_cast<std::size_t>(month - 1));
}

// 90061 seconds give 25 hours, 1501 % 60 = 1 minute and 1 second. The sign is dropped.
std::string durationText(std::int64_t seconds) {
    const std::uint64_t total = magnitude(seconds);
    std::string text = formatListNumber(total / secondsPerHour);
    const auto twoDigits = [&](std::uint64_t value) {
        text += static_cast<char>('0' + value / 10);
        text += static_cast<char>('0' + value % 10);
    };
    text += ':';
    twoDigits(total / 60 % 60);
    text += ':';
    twoDigits(total % 60);
    return text;
}

std::string amountText(std::int64_t pfennig) {
    return formatListAmount(pfennig);
}

std::string screenAmountText(std::int64_t pfennig) {
    return std::string(formatAmountText(pfennig).view());
}

std::string bareScreenAmountText(std::int64_t pfennig) {
    return screenAmountText(pfennig).substr(3);
}

std::string wholeMarkText(std::int64_t pfennig) {
    const std::uint64_t marks = (magnitude(pfennig) + 50) / 100;
    return withSign(pfennig < 0 && marks > 0 ? -1 : 0, formatListNumber(marks));
}

std::string signedScreenAmountText(std::int64_t pfennig) {
    return joinText({"DM ", withSign(pfennig, bareScreenAmountText(
                                                  static_cast<std::int64_t>(magnitude(pfennig))))});
}

std::string countText(std::int64_t value) {
    // Passing 0 for values that aren't negative keeps withSign from adding a plus.
    return withSign(value < 0 ? -1 : 0, formatListNumber(magnitude(value)));
}

std::string signedCountText(std::int64_t value) {
    return withSign(value, formatListNumber(magnitude(value)));
}

std::string bandLabel(int bandNumber, const Tariff& tariff) {
    const unsigned from = bandNumber == 1 ? 0u : tariff.band(bandNumber - 1).endHour();
    return joinText({formatListNumber(from), "–"_cp1252,
                     formatListNumber(tariff.band(bandNumber).endHour()), " Uhr"});
}

std::string_view dayTypeLabel(int dayTypeIndex) {
    return shortDayTypeName(dayTypeIndex == 1 ? DayType::Weekend : DayType::Workday);
}

std::array<std::string, sumColumnCount> sumTexts(const CallSums& sums) {
    return {countText(sums.calls), durationText(sums.seconds), countText(sums.units),
            amountText(sums.pfennig)};
}

std::array<std::string, sumColumnCount> screenSumTexts(const CallSums& sums) {
    return {countText(sums.calls), durationText(sums.seconds), countText(sums.units),
            screenAmountText(sums.pfennig)};
}

std::string yearTitle(const CallOverview& overview, std::uint16_t year) {
    return overview.span() ? countText(year) : "Keine Gespräche"_cp1252;
}

std::string monthTitle(const CallOverview& overview, std::uint16_t year, int month) {
    if (!overview.span())
        return "Die Liste enthält noch keine Gespräche."_cp1252;
    return joinText({monthName(month), " ", countText(year)});
}

std::string billVerdict(const BillComparison& comparison) {
    if (comparison.differenceUnits == 0)
        return "Rechnung und Liste stimmen überein."_cp1252;
    const std::uint64_t units = magnitude(comparison.differenceUnits);
    const std::string howMuch = joinText(
        {formatCount(units, "Einheit", "Einheiten"), " (",
         screenAmountText(static_cast<std::int64_t>(magnitude(comparison.differencePfennig))),
         ")"});
    if (comparison.differenceUnits > 0)
        return joinText({"Die Rechnung berechnet ", howMuch, " mehr als die Liste."});
    return joinText({"Die Rechnung berechnet ", howMuch, " weniger als die Liste."});
}

std::string overviewClipboardText(const CallOverview& overview, const YearSums& year,
                                  const MonthDetail* month) {
    std::string out;
    appendRow(out, {yearTitle(overview, year.year), "Gespräche"_cp1252, "Dauer", "Einheiten", "DM",
                    "City", "Region 50", "Region 200", "Fern"});
    for (int m = 1; m <= monthsPerYear; ++m)
        appendYearRow(out, monthName(m), year.months[m - 1u]);
    appendYearRow(out, "Summe", year.total);
    if (!overview.span())
        out += joinText({"\r\n", monthTitle(overview, year.year, 1), "\r\n"});
    else if (month)
        appendMonthDetail(out, *month);
    return out;
}
