/*
 * Turns call records, totals and page numbers into the German texts of the call list window. It
 * keeps no state except the headings, which are built once. The window draws these texts and also
 * uses them as accessible names, so a change here reaches both.
 */
#include "meter/ui/call_list_lines.h"

#include "meter/calllist/call_list_format.h"
#include "meter/texts/texts.h"
#include "text/cp1252_literal.h"

namespace {

std::string dateAndTime(const CalendarReading& date, const ClockReading& clock) {
    // The temporary from joinedText lives until the end of the full expression, so its view is
    // valid while joinText reads it.
    return joinText({joinedText(formatDateText(date)).view(), " ", formatListClock(clock)});
}

std::string dmText(std::int64_t pfennig) {
    return "DM " + formatListAmount(pfennig);
}

} // namespace

const CallListLine& callListHeadings() {
    // Built on the first call and returned by reference, so repaints don't build the seven strings
    // again.
    static const CallListLine headings = {"Start",   "Stop",      "Starttag", "Stoptag",
                                          "Bereich", "Einheiten", "Betrag"};
    return headings;
}

CallListLine callListLine(const CallRecord& record) {
    // The order must match callListHeadings, because a column is known only by its index.
    return {dateAndTime(record.startDate, record.startClock),
            dateAndTime(record.stopDate, record.stopClock),
            std::string(shortDayTypeName(record.startDayType)),
            std::string(shortDayTypeName(record.stopDayType)),
            std::string(areaName(record.area)),
            formatListNumber(static_cast<std::uint64_t>(record.chargedUnits)),
            dmText(record.amountPfennig)};
}

std::string callListTotalsLine(const CallListTotals& totals) {
    // Exactly 1 takes the singular; 0 takes the plural, as in "0 Gespräche".
    std::string_view calls = totals.calls == 1 ? " Gespräch, "_cp1252 : " Gespräche, "_cp1252;
    return joinText({"Summe: ", formatListNumber(totals.calls), calls,
                     formatListNumber(static_cast<std::uint64_t>(totals.units)), " Einheiten, ",
                     dmText(totals.amountPfennig)});
}

// Both numbers are printed as given, so a caller that counts pages from 0 adds 1 first.
std::string callListPageLine(std::size_t page, std::size_t pageCount) {
    return joinText({"Seite ", formatListNumber(page), " von ", formatListNumber(pageCount)});
}

std::string callListEmptyLine() {
    return "Die Liste enthält noch keine Gespräche."_cp1252;
}
