#pragma once

#include "meter/calculator/week_prices.h"
#include "toolkit/surface.h"

#include <array>
#include <string>

// The Tarifrechner's grid as it is drawn: each cell's amount and shade, made once for each new
// week of prices, so that drawing it allocates nothing.
struct GridTexts {
    std::array<std::string, weekDayCount * startHourCount> amounts;
    // The same rounded to whole marks, drawn where the cells are too narrow for the Pfennig.
    std::array<std::string, weekDayCount * startHourCount> wholeAmounts;
    bool drawWhole = false;
    std::array<int, weekDayCount * startHourCount> shades{};
    std::array<bool, weekDayCount * startHourCount> cheapest{};
    std::array<std::string, startHourCount> hours;
    std::array<std::string, shadeCount> legend;
};

GridTexts gridTexts(const WeekPrices& prices);
// Chooses the whole marks where an amount, measured on `surface`, does not fit its cell.
void fitGridAmounts(GridTexts& grid, toolkit::Surface& surface);

// Draws the heading, the seven rows of cells and the legend. A cell is filled with the colour
// of its shade, holds as many marks as its shade is above the cheapest, and a cheapest cell has
// a black frame.
void drawGrid(toolkit::Surface& surface, const GridTexts& grid);
