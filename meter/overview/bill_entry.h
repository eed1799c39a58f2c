#pragma once

#include "meter/overview/call_overview.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// A phone bill as the user typed it in: its period and the units it charged.
struct BillEntry {
    BillPeriod period;
    std::int64_t billedUnits = 0;
};

// The most digits the billed units may have.
inline constexpr std::size_t maxBilledUnitDigits = 9;

// A day typed as "TT.MM.JJJJ": one or two digits for the day and the month, four digits for the
// year or two as spreadsheets write them (80..99 the 1900s, 00..79 the 2000s); blanks around it
// are allowed. Nothing when it is no date.
std::optional<CalendarReading> readDayText(std::string_view text);

// The bill's first and last day and its units as typed, or why they do not make a bill (one or
// two German sentences).
std::variant<BillEntry, std::string>
readBillEntry(std::string_view firstDay, std::string_view lastDay, std::string_view units);
