#pragma once

#include "meter/overview/chart_label_fit.h"
#include "meter/overview/chart_layout.h"
#include "toolkit/surface.h"

#include <array>
#include <string>

// The bar chart of the overview: what it writes besides the bars, made once per year shown,
// so that drawing it allocates nothing.
struct ChartLabels {
    // Above each bar, the forms of its amount from the whole to the shortest, and the one drawn.
    std::array<std::array<std::string, amountLabelFormCount>, monthsPerYear> amounts;
    std::array<int, monthsPerYear> amountForm{};
    std::array<std::string, maxChartTicks> axis; // beside each step of the axis
};

// Every bar's amount in its whole form.
ChartLabels chartLabels(const ChartLayout& layout);
// The widest of the axis texts as `surface` draws them.
int widestAxisLabel(const ChartLabels& labels, std::size_t tickCount, toolkit::Surface& surface);
// Chooses each amount's form, measured on `surface`, so that none overlaps another or a bar.
void fitChartLabels(ChartLabels& labels, const ChartLayout& layout, const ChartBox& box,
                    toolkit::Surface& surface);

// The colour and the hatch of each area's share of a bar, City first.
struct AreaFill {
    toolkit::Colour colour;
    toolkit::Hatch hatch;
};
extern const std::array<AreaFill, areaCount> areaFills;

// Draws the chart: the lines of the axis steps, the bars, their amounts, the month names and
// the legend.
void drawChart(toolkit::Surface& surface, const ChartLayout& layout, const ChartLabels& labels);
