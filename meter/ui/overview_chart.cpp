/*
 * Paints a chart of monthly amounts, with a stacked bar for each month and a legend of the tariff
 * areas, from a layout worked out beforehand. chartLabels turns the layout's pfennig amounts into
 * texts, and drawChart takes both, so the labels must come from the same layout. Bars and legend
 * take their fills from one table by area index, which keeps them in agreement.
 */
#include "meter/ui/overview_chart.h"

#include "meter/calllist/call_list_format.h"
#include "meter/overview/overview_texts.h"

namespace {

constexpr toolkit::Colour gridGrey{200, 200, 200};

void drawAxis(toolkit::Surface& surface, const ChartLayout& layout, const ChartLabels& labels) {
    const ChartBox& plot = layout.plot;
    // Only the first tickCount ticks are in use. The first is the base line and is black; the
    // others are grey grid lines.
    for (std::size_t i = 0; i < layout.tickCount; ++i) {
        const ChartTick& tick = layout.ticks[i];
        surface.line(plot.x, tick.y, plot.x + plot.width, tick.y,
                     i == 0 ? toolkit::black : gridGrey);
        surface.alignedTextOut(layout.axisLabelRight, tick.y - 8, labels.axis[i],
                               toolkit::TextAlign::Right);
    }
    surface.line(plot.x, plot.y, plot.x, plot.y + plot.height + 1, toolkit::black);
}

void drawBar(toolkit::Surface& surface, const ChartBar& bar) {
    for (std::size_t area = 0; area < bar.segments.size(); ++area) {
        const ChartSegment& segment = bar.segments[area];
        // An area without height in this month gets no rectangle.
        if (segment.height > 0)
            surface.fillRect({bar.x, segment.top, bar.width, segment.height},
                             areaFills[area].colour, areaFills[area].hatch);
    }
}

void drawLegend(toolkit::Surface& surface, const ChartLayout& layout) {
    for (std::size_t area = 0; area < layout.legend.size(); ++area) {
        const ChartLegendEntry& entry = layout.legend[area];
        const ChartBox& s = entry.swatch;
        surface.fillRect({s.x, s.y, s.width, s.height}, areaFills[area].colour,
                         areaFills[area].hatch);
        // The index counts from 0 but TariffArea from 1, so index 0 names area 1.
        surface.textOut(entry.textX, entry.textY, areaName(static_cast<TariffArea>(area + 1)));
    }
}

} // namespace

// The row is the area's index in a bar's segments and in the legend, so the order here must follow
// TariffArea. Each area differs in hatch as well as in colour and can be told apart without the
// colours.
const std::array<AreaFill, areaCount> areaFills = {{
    {{91, 155, 213}, toolkit::Hatch::None},
    {{112, 173, 71}, toolkit::Hatch::ForwardDiagonal},
    {{255, 192, 0}, toolkit::Hatch::Cross},
    {{220, 90, 80}, toolkit::Hatch::BackwardDiagonal},
}};

ChartLabels chartLabels(const ChartLayout& layout) {
    ChartLabels labels;
    for (std::size_t month = 0; month < layout.bars.size(); ++month)
        labels.amounts[month] = amountText(layout.bars[month].pfennig);
    // Entries from tickCount on stay as they were made; drawAxis stops at the same count and does
    // not read them.
    for (std::size_t i = 0; i < layout.tickCount; ++i)
        labels.axis[i] = amountText(layout.ticks[i].pfennig);
    return labels;
}

void drawChart(toolkit::Surface& surface, const ChartLayout& layout, const ChartLabels& labels) {
    // The axis goes first so that the bars cover the grid lines instead of being crossed by them.
    drawAxis(surface, layout, labels);
    for (std::size_t month = 0; month < layout.bars.size(); ++month) {
        const ChartBar& bar = layout.bars[month];
        drawBar(surface, bar);
        surface.alignedTextOut(bar.labelCentreX, bar.amountLabelY, labels.amounts[month],
                               toolkit::TextAlign::Centre);
        // monthAbbreviation counts months from 1, the bars from 0.
        surface.alignedTextOut(bar.labelCentreX, layout.monthLabelY,
                               monthAbbreviation(static_cast<int>(month) + 1),
                               toolkit::TextAlign::Centre);
    }
    drawLegend(surface, layout);
}
