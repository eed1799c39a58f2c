#include "meter/ui/list_window/call_list_lines.h"

#include "charset/cp1252_literal.h"
#include "charset/join_text.h"
#include "meter/calllist/call_list_format.h"
#include "meter/texts/texts.h"

namespace {

std::string dateAndTime(const CalendarReading& date, const ClockReading& clock) {
    return joinText({joinedText(formatDateText(date)).view(), " ", formatListClock(clock)});
}

// As the meter shows amounts, with a decimal point: the file keeps its comma.
std::string dmText(std::int64_t pfennig) {
    return std::string(formatAmountText(pfennig).view());
}

} // namespace

const CallListLine& callListHeadings() {
    static const CallListLine headings = {"Start",   "Stop",      "Starttag", "Stoptag",
                                          "Bereich", "Einheiten", "Betrag"};
    return headings;
}

CallListLine callListLine(const CallRecord& record) {
    return {dateAndTime(record.startDate, record.startClock),
            dateAndTime(record.stopDate, record.stopClock),
            std::string(shortDayTypeName(record.startDayType)),
            std::string(shortDayTypeName(record.stopDayType)),
            std::string(areaName(record.area)),
            formatListNumber(static_cast<std::uint64_t>(record.chargedUnits)),
            dmText(record.amountPfennig)};
}

std::string callListTotalsLine(const CallSums& totals) {
    return joinText({"Summe: ",
                     formatCount(static_cast<std::uint64_t>(totals.calls), "Gespräch"_cp1252,
                                 "Gespräche"_cp1252),
                     ", ",
                     formatCount(static_cast<std::uint64_t>(totals.units), "Einheit", "Einheiten"),
                     ", ", dmText(totals.pfennig)});
}

std::string callListPageLine(std::size_t page, std::size_t pageCount) {
    return joinText({"Seite ", formatListNumber(page), " von ", formatListNumber(pageCount)});
}

std::string callListEmptyLine() {
    return "Die Liste enthält noch keine Gespräche."_cp1252;
}
