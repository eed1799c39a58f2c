#pragma once

// Where the Tarifrechner puts its controls and its grid, in pixels at 96 DPI.

#include "meter/calculator/week_prices.h"
#include "toolkit/surface.h"

namespace calculatorgeometry {

inline constexpr int margin = 10;
inline constexpr int choiceTop = 10;
inline constexpr int minutesTop = 38;
inline constexpr int labelWidth = 120;
inline constexpr int boxHeight = 20;
inline constexpr int editHeight = 22;
inline constexpr int textHeight = 18;
inline constexpr int buttonHeight = 24;
// The area boxes' left edges and widths, City first.
inline constexpr int areaBoxLeft[] = {135, 200, 295, 400};
inline constexpr int areaBoxWidth[] = {60, 90, 100, 60};

// The grid: the day names, then one column a start hour; a heading row above.
inline constexpr int gridLeft = margin;
inline constexpr int dayColumnWidth = 30;
inline constexpr int cellWidth = 38;
inline constexpr int cellHeight = 22;
inline constexpr int headingTop = 72;
inline constexpr int firstRowTop = headingTop + textHeight + 2;
inline constexpr int cellsLeft = gridLeft + dayColumnWidth;
inline constexpr int gridRight = cellsLeft + startHourCount * cellWidth;
inline constexpr int gridBottom = firstRowTop + weekDayCount * cellHeight;
inline constexpr int gridWidth = gridRight - gridLeft;

// The legend under the grid: a swatch drawn as a cell, its words beside it.
inline constexpr int legendTop = gridBottom + 8;
inline constexpr int legendEntryWidth = gridWidth / shadeCount;
inline constexpr int legendTextGap = 6;

inline constexpr int cheapestTop = legendTop + cellHeight + 10;
inline constexpr int sentenceHeight = 2 * textHeight;
inline constexpr int dearestTop = cheapestTop + sentenceHeight + 2;
inline constexpr int noteTop = dearestTop + sentenceHeight + 2;
inline constexpr int buttonTop = noteTop + textHeight + 10;
inline constexpr int buttonWidth = 100;

inline constexpr int windowWidth = gridRight + margin;
inline constexpr int windowHeight = buttonTop + buttonHeight + 40;

// The cell of a start hour on a row of the week.
constexpr toolkit::Rect cellPlace(int row, int hour) {
    return {cellsLeft + hour * cellWidth, firstRowTop + row * cellHeight, cellWidth, cellHeight};
}

} // namespace calculatorgeometry
