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
// An amount in DM with a decimal comma, as the clipboard and the file keep it: "1234,56".
std::string amountText(std::int64_t pfennig);
// An amount as the meter and the list window show it on the screen: "DM 1234.56".
std::string screenAmountText(std::int64_t pfennig);
// The same without its "DM ": "1234.56".
std::string bareScreenAmountText(std::int64_t pfennig);
// The amount rounded to whole marks, where there is no room for more: "1235".
std::string wholeMarkText(std::int64_t pfennig);
// A difference on the screen with its sign after "DM ": "DM +1.44", "DM 0.00", "DM -0.36".
std::string signedScreenAmountText(std::int64_t pfennig);
// A whole number: "1230".
std::string countText(std::int64_t value);
// A difference with its sign: "+12", "0", "-3".
std::string signedCountText(std::int64_t value);
// The hours of the tariff's band 1..7, "0–2 Uhr" .. "21–24 Uhr", taken from the band table.
std::string bandLabel(int band, const Tariff& tariff = tariff1997);
// "Werktag" or "Sa/So/Ft" for the index 0 or 1 of MonthDetail::byDayType.
std::string_view dayTypeLabel(int dayTypeIndex);

// The columns of one row of sums: calls, duration, units, DM; the amount as the clipboard
// keeps it, or as the screen shows it.
inline constexpr std::size_t sumColumnCount = 4;
std::array<std::string, sumColumnCount> sumTexts(const CallSums& sums);
std::array<std::string, sumColumnCount> screenSumTexts(const CallSums& sums);

// What stands over the year table: the year, or "Keine Gespräche" for a list without calls.
std::string yearTitle(const CallOverview& overview, std::uint16_t year);
// What stands over the month detail: "Januar 1997", or for a list without calls the sentence
// that says so.
std::string monthTitle(const CallOverview& overview, std::uint16_t year, int month);

// What the bill check says in one sentence: whether bill and list agree, or by how much the
// bill is above or below the list.
std::string billVerdict(const BillComparison& comparison);

// What the overview shows, as text with tabs between the cells and CRLF between the rows, for
// the clipboard: the year table under its title, then the month detail if one is given; for a
// list without calls the table of zeros under "Keine Gespräche" and the sentence that the list
// holds no calls.
std::string overviewClipboardText(const CallOverview& overview, const YearSums& year,
                                  const MonthDetail* month);
