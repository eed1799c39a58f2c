#pragma once

#include "meter/overview/call_overview.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Where the bar chart of one year puts its bars, its axis and its legend: a pure function of
// the year's sums, the chart's box and the screen scale (1.0 at 96 DPI). Every position is in
// the box's own pixels, the box's top-left corner included.

struct ChartBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ChartBox&, const ChartBox&) = default;
};

// One area's share of a bar.
struct ChartSegment {
    int top = 0;
    int height = 0; // 0 for an area without calls that month
};

// One month's bar, stacked from the bottom up in the order of the areas: City at the bottom,
// Fern on top. Its amount is drawn centred above it.
struct ChartBar {
    int x = 0;
    int width = 0;
    int top = 0; // of the highest segment; the plot's bottom for an empty month
    std::array<ChartSegment, areaCount> segments{};
    int labelCentreX = 0;
    int amountLabelY = 0; // top of the amount text above the bar
    std::int64_t pfennig = 0;
};

// A step of the DM axis and the line drawn across the plot at it.
struct ChartTick {
    std::int64_t pfennig = 0;
    int y = 0;
};

// One area in the legend below the month names: its swatch and, right of it, its name.
struct ChartLegendEntry {
    ChartBox swatch;
    int textX = 0;
    int textY = 0;
};

// A text of the chart in 96-DPI pixels: its height, and the room kept free beside it.
inline constexpr int chartTextHeight = 16;
inline constexpr int chartTextGap = 4;

inline constexpr int maxChartSteps = 5;
inline constexpr std::size_t maxChartTicks = maxChartSteps + 1;

struct ChartLayout {
    ChartBox plot; // the bars stand on its bottom; the axis runs up its left side
    std::int64_t axisTopPfennig = 0;
    std::int64_t stepPfennig = 0;
    std::array<ChartTick, maxChartTicks> ticks{}; // from 0 upwards
    std::size_t tickCount = 0;
    int axisLabelRight = 0; // the axis texts end here, right-aligned
    std::array<ChartBar, monthsPerYear> bars{};
    int monthLabelY = 0; // top of the month names below the bars
    std::array<ChartLegendEntry, areaCount> legend{};
};

// The step of the DM axis: the smallest of 0,10 DM, 0,20, 0,50, 1, 2, 5, 10, 20 ... DM that
// needs at most five steps to reach `largestPfennig`.
std::int64_t chartStep(std::int64_t largestPfennig);

// `axisLabelWidth` is the width of the widest text of the axis, in the box's pixels: the plot
// leaves room for it left of the axis.
ChartLayout layoutChart(const YearSums& year, const ChartBox& box, double scale,
                        int axisLabelWidth = 0);
