#include "meter/ui/calculator_window/calculator_grid.h"

#include "charset/cp1252_literal.h"
#include "meter/calculator/calculator_texts.h"
#include "meter/calllist/call_list_format.h"
#include "meter/overview/overview_texts.h"
#include "meter/ui/calculator_window/calculator_geometry.h"

#include <algorithm>

using namespace calculatorgeometry;

namespace {

// From the cheapest to the dearest: green to red, lighter to darker.
constexpr std::array<toolkit::Colour, shadeCount> shadeColours = {{
    {170, 222, 170},
    {214, 236, 186},
    {255, 236, 160},
    {250, 192, 144},
    {236, 136, 126},
}};
constexpr toolkit::Colour lineGrey{160, 160, 160};
constexpr int markSize = 3;
constexpr int markStep = 5;
// Kept free left and right of an amount in its cell.
constexpr int amountMargin = 2;

std::size_t cellIndex(int row, int hour) {
    return static_cast<std::size_t>(row * startHourCount + hour);
}

void drawFrame(toolkit::Surface& surface, const toolkit::Rect& r, int inset, toolkit::Colour c) {
    const int left = r.x + inset;
    const int top = r.y + inset;
    const int right = r.x + r.width - 1 - inset;
    const int bottom = r.y + r.height - 1 - inset;
    surface.line(left, top, right, top, c);
    surface.line(right, top, right, bottom + 1, c);
    surface.line(left, bottom, right, bottom, c);
    surface.line(left, top, left, bottom, c);
}

// The cell's colour, its marks (one for each shade above the cheapest) and, for a cheapest
// cell, the frame.
void drawCellGround(toolkit::Surface& surface, const toolkit::Rect& cell, int shade,
                    bool cheapest) {
    surface.fillRect(cell, shadeColours[static_cast<std::size_t>(shade)]);
    for (int mark = 0; mark < shade; ++mark)
        surface.fillRect(
            {cell.x + 3 + mark * markStep, cell.y + cell.height - markSize - 2, markSize, markSize},
            toolkit::black);
    if (cheapest) {
        drawFrame(surface, cell, 1, toolkit::black);
        drawFrame(surface, cell, 2, toolkit::black);
    }
}

void drawLegend(toolkit::Surface& surface, const GridTexts& grid) {
    for (int shade = 0; shade < shadeCount; ++shade) {
        const int left = gridLeft + shade * legendEntryWidth;
        drawCellGround(surface, {left, legendTop, cellWidth, cellHeight}, shade, shade == 0);
        surface.textOut(left + cellWidth + legendTextGap, legendTop + 4,
                        grid.legend[static_cast<std::size_t>(shade)]);
    }
}

} // namespace

GridTexts gridTexts(const WeekPrices& prices) {
    GridTexts grid;
    for (int row = 0; row < weekDayCount; ++row) {
        for (int hour = 0; hour < startHourCount; ++hour) {
            const std::size_t i = cellIndex(row, hour);
            grid.amounts[i] = bareScreenAmountText(prices.at(row, hour));
            grid.wholeAmounts[i] = wholeMarkText(prices.at(row, hour));
            grid.shades[i] = shadeOf(prices, prices.at(row, hour));
            grid.cheapest[i] = prices.isCheapest(row, hour);
        }
    }
    for (int hour = 0; hour < startHourCount; ++hour)
        grid.hours[static_cast<std::size_t>(hour)] = formatListNumber(static_cast<unsigned>(hour));
    grid.legend = {"am günstigsten"_cp1252, "günstig"_cp1252, "mittel", "teuer", "am teuersten"};
    return grid;
}

void fitGridAmounts(GridTexts& grid, toolkit::Surface& surface) {
    int widest = 0;
    for (const std::string& amount : grid.amounts)
        widest = std::max(widest, surface.textWidth(amount));
    grid.drawWhole = widest > cellWidth - 2 * amountMargin;
}

void drawGrid(toolkit::Surface& surface, const GridTexts& grid) {
    surface.textOut(gridLeft, headingTop, "Uhr");
    for (int hour = 0; hour < startHourCount; ++hour)
        surface.alignedTextOut(cellsLeft + hour * cellWidth + cellWidth / 2, headingTop,
                               grid.hours[static_cast<std::size_t>(hour)],
                               toolkit::TextAlign::Centre);
    for (int row = 0; row < weekDayCount; ++row) {
        const int top = firstRowTop + row * cellHeight;
        surface.textOut(gridLeft + 2, top + 3, weekDayAbbreviation(row));
        for (int hour = 0; hour < startHourCount; ++hour) {
            const std::size_t i = cellIndex(row, hour);
            const toolkit::Rect cell = cellPlace(row, hour);
            drawCellGround(surface, cell, grid.shades[i], grid.cheapest[i]);
            surface.alignedTextOut(cell.x + cell.width / 2, cell.y + 2,
                                   grid.drawWhole ? grid.wholeAmounts[i] : grid.amounts[i],
                                   toolkit::TextAlign::Centre);
        }
    }
    for (int hour = 0; hour <= startHourCount; ++hour) {
        const int x = cellsLeft + hour * cellWidth;
        surface.line(x, firstRowTop, x, gridBottom, lineGrey);
    }
    for (int row = 0; row <= weekDayCount; ++row) {
        const int y = firstRowTop + row * cellHeight;
        surface.line(cellsLeft, y, gridRight, y, lineGrey);
    }
    drawLegend(surface, grid);
}
