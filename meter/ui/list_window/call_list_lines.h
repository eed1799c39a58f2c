#pragma once

#include "meter/calllist/call_list_totals.h"
#include "meter/calllist/call_record.h"

#include <array>
#include <cstddef>
#include <string>

// The columns of the call list window, one text each.
inline constexpr std::size_t callListColumnCount = 7;
using CallListLine = std::array<std::string, callListColumnCount>;

// "Start", "Stop", "Starttag", "Stoptag", "Bereich", "Einheiten", "Betrag".
const CallListLine& callListHeadings();

// One call: "Mo, 06.01.1997 09:05:07", the stop the same way, the two day types
// ("Werktag", "Sa/So/Ft"), the area, the units and "DM 0.48".
CallListLine callListLine(const CallRecord& record);

// "Summe: 3 Gespräche, 1230 Einheiten, DM 147.60" (singular for one call).
std::string callListTotalsLine(const CallSums& totals);

// "Seite 2 von 5".
std::string callListPageLine(std::size_t page, std::size_t pageCount);

// Shown in place of the calls of a list that has none.
std::string callListEmptyLine();
