#pragma once

#include "meter/overview/chart_layout.h"
#include "toolkit/surface.h"

#include <array>
#include <string>

// The bar chart of the overview: what it writes besides the bars, made once per year shown,
// so that drawing it allocates nothing.
struct ChartLabels {
    std::array<std::string, monthsPerYear> amounts; // above each bar
    std::array<std::string, maxChartTicks> axis;    // beside each step of the axis
};

ChartLabels chartLabels(const ChartLayout& layout);

// The colour and the hatch of each area's share of a bar, City first.
struct AreaFill {
    toolkit::Colour colour;
    toolkit::Hatch hatch;
};
extern const std::array<AreaFill, areaCount> areaFills;

// Draws the chart: the lines of the axis steps, the bars, their amounts, the month names and
// the legend.
void drawChart(toolkit::Surface& surface, const ChartLayout& layout, const ChartLabels& labels);
