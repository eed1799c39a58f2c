#pragma once

#include "meter/overview/call_overview.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The texts of the overview, Windows-1252.

// "Januar" .. "Dezember" for 1..12.
std::string_view monthName(int month);
// "Jan" .. "Dez" for 1..12, under the chart's bars.
std::string_view monthAbbreviation(int month);
// "h:mm:ss"; the hours run on past 24: 90061 seconds are "25:01:01".
std::string durationText(std::int64_t seconds);
// An amount in DM with a decimal comma: "1234,56".
std::string amountText(std::int64_t pfennig);
// A whole number: "1230".
std::string countText(std::int64_t value);
// A difference with its sign: "+12", "0", "-3"; amounts as "+1,44".
std::string signedCountText(std::int64_t value);
std::string signedAmountText(std::int64_t pfennig);
// The hours of the tariff's band 1..7, "0–2 Uhr" .. "21–24 Uhr", taken from the band table.
std::string bandLabel(int band);
// "Werktag" or "Sa/So/Ft" for the index 0 or 1 of MonthDetail::byDayType.
std::string_view dayTypeLabel(int dayTypeIndex);

// The columns of one row of sums: calls, duration, units, DM.
inline constexpr std::size_t sumColumnCount = 4;
std::array<std::string, sumColumnCount> sumTexts(const CallSums& sums);

// What the bill check says in one sentence: whether bill and list agree, or by how much the
// bill is above or below the list.
std::string billVerdict(const BillComparison& comparison);

// The year table and the month detail (if one is chosen) as text with tabs between the cells
// and CRLF between the rows, for the clipboard.
std::string overviewClipboardText(const YearSums& year, const MonthDetail* month);
