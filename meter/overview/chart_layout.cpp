#include "meter/overview/chart_layout.h"

#include <algorithm>
#include <cmath>

namespace {

// Room in 96-DPI pixels: for the axis texts left of the plot, the amounts above the bars, the
// month names below them and the legend below those.
constexpr int axisRoom = 70;
constexpr int amountRoom = 22;
constexpr int monthRoom = 22;
constexpr int legendRoom = 22;
constexpr int legendEntryWidth = 130;
constexpr int swatchWidth = 18;
constexpr int swatchHeight = 14;
constexpr double barShare = 0.6; // of each month's slot

int scaled(int pixels, double scale) {
    return static_cast<int>(std::lround(pixels * scale));
}

// The height that `pfennig` reaches on the plot, rounded to the nearest pixel.
int heightOf(std::int64_t pfennig, std::int64_t axisTop, int plotHeight) {
    return static_cast<int>(
        std::lround(static_cast<double>(pfennig) * plotHeight / static_cast<double>(axisTop)));
}

ChartBar layoutBar(const MonthSums& month, const ChartLayout& layout, int index, double scale) {
    const ChartBox& plot = layout.plot;
    const double slot = plot.width / static_cast<double>(monthsPerYear);
    const int bottom = plot.y + plot.height;
    ChartBar bar;
    bar.width = std::max(1, static_cast<int>(std::lround(slot * barShare)));
    bar.x = plot.x + static_cast<int>(std::lround(slot * index + (slot - bar.width) / 2));
    bar.labelCentreX = bar.x + bar.width / 2;
    bar.pfennig = month.all.pfennig;
    // Each segment ends where the running sum ends, so that rounding never adds up.
    std::int64_t below = 0;
    int top = bottom;
    for (std::size_t area = 0; area < bar.segments.size(); ++area) {
        below += month.byArea[area].pfennig;
        const int segmentTop = bottom - heightOf(below, layout.axisTopPfennig, plot.height);
        bar.segments[area] = {segmentTop, top - segmentTop};
        top = segmentTop;
    }
    bar.top = top;
    bar.amountLabelY = top - scaled(chartTextHeight + chartTextGap, scale);
    return bar;
}

} // namespace

std::int64_t chartStep(std::int64_t largestPfennig) {
    constexpr std::int64_t multiples[] = {1, 2, 5};
    // Tries 10, 20, 50, 100, 200 ... in rising order, so the first hit is the smallest. For 14760,
    // 2000 reaches only 10000, while 5000 reaches 25000.
    for (std::int64_t power = 10;; power *= 10)
        for (std::int64_t multiple : multiples)
            if (multiple * power * maxChartSteps >= largestPfennig)
                return multiple * power;
}

ChartLayout layoutChart(const YearSums& year, const ChartBox& box, double scale,
                        int axisLabelWidth) {
    ChartLayout layout;
    const int axisWidth =
        std::max(scaled(axisRoom, scale), axisLabelWidth + scaled(3 * chartTextGap, scale));
    layout.plot.x = box.x + axisWidth;
    layout.plot.y = box.y + scaled(amountRoom, scale);
    layout.plot.width = std::max(0, box.width - axisWidth);
    layout.plot.height =
        std::max(1, box.height - scaled(amountRoom + monthRoom + legendRoom, scale));
    std::int64_t largest = 0;
    for (const MonthSums& month : year.months)
        largest = std::max(largest, month.all.pfennig);
    layout.stepPfennig = chartStep(largest);
    const std::int64_t steps =
        std::max<std::int64_t>(1, (largest + layout.stepPfennig - 1) / layout.stepPfennig);
    layout.axisTopPfennig = steps * layout.stepPfennig;
    const int bottom = layout.plot.y + layout.plot.height;
    layout.tickCount = static_cast<std::size_t>(steps) + 1;
    for (std::size_t i = 0; i < layout.tickCount; ++i) {
        const std::int64_t pfennig = static_cast<std::int64_t>(i) * layout.stepPfennig;
        layout.ticks[i] = {pfennig,
                           bottom - heightOf(pfennig, layout.axisTopPfennig, layout.plot.height)};
    }
    layout.axisLabelRight = layout.plot.x - scaled(2 * chartTextGap, scale);
    for (int month = 0; month < monthsPerYear; ++month)
        layout.bars[static_cast<std::size_t>(month)] =
            layoutBar(year.months[static_cast<std::size_t>(month)], layout, month, scale);
    layout.monthLabelY = bottom + scaled(chartTextGap, scale);
    const int legendTop = bottom + scaled(monthRoom + chartTextGap, scale);
    for (std::size_t area = 0; area < layout.legend.size(); ++area) {
        const int left = layout.plot.x + scaled(static_cast<int>(area) * legendEntryWidth, scale);
        ChartLegendEntry& entry = layout.legend[area];
        entry.swatch = {left, legendTop, scaled(swatchWidth, scale), scaled(swatchHeight, scale)};
        entry.textX = left + scaled(swatchWidth + chartTextGap + 2, scale);
        entry.textY = legendTop - scaled(1, scale);
    }
    return layout;
}
