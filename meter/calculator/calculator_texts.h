#pragma once

#include "meter/calculator/week_prices.h"

#include <optional>
#include <string>
#include <string_view>

// The texts of the Tarifrechner, Windows-1252.

// "Mo" .. "So" for the rows 0..6 of the week.
std::string_view weekDayAbbreviation(int row);

// A row of the grid as a screen reader reads it: the day, then its 24 amounts as the screen
// shows them ("DM 1.20"), with a tab before each.
std::string gridRowName(const WeekPrices& prices, int row);

// When the call costs least, and what: "Am günstigsten: DM 0.48 bei Beginn Mo–Fr 0–4 und
// 21–23 Uhr; Sa–So 0–23 Uhr." Days in a row with the same hours are named together.
std::string cheapestSentence(const WeekPrices& prices);
// The same for the dearest time, "Am teuersten: ...".
std::string dearestSentence(const WeekPrices& prices);

// The note under the grid.
inline constexpr std::string_view holidayNote = "Ein Feiertag kostet wie ein Sonntag.";

// The grid as text with tabs between the cells and CRLF between the rows, for the clipboard:
// a title with the area and the length, a heading of the start hours, the seven days with
// their amounts as the clipboard keeps them ("1,20"), then the sentences and the note.
std::string calculatorClipboardText(const WeekPrices& prices);

// The length of the call in whole minutes as the user typed it (spaces around it allowed):
// shortestCallMinutes..longestCallMinutes, nothing otherwise.
std::optional<int> readCallMinutes(std::string_view text);
