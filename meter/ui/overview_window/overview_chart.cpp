#include "meter/ui/overview_window/overview_chart.h"

#include "meter/calllist/call_list_format.h"
#include "meter/overview/overview_texts.h"

#include <algorithm>

namespace {

constexpr toolkit::Colour gridGrey{200, 200, 200};

void drawAxis(toolkit::Surface& surface, const ChartLayout& layout, const ChartLabels& labels) {
    const ChartBox& plot = layout.plot;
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
        surface.textOut(entry.textX, entry.textY, areaName(areaAt(area)));
    }
}

} // namespace

const std::array<AreaFill, areaCount> areaFills = {{
    {{91, 155, 213}, toolkit::Hatch::None},
    {{112, 173, 71}, toolkit::Hatch::ForwardDiagonal},
    {{255, 192, 0}, toolkit::Hatch::Cross},
    {{220, 90, 80}, toolkit::Hatch::BackwardDiagonal},
}};

ChartLabels chartLabels(const ChartLayout& layout) {
    ChartLabels labels;
    for (std::size_t month = 0; month < layout.bars.size(); ++month) {
        const std::int64_t pfennig = layout.bars[month].pfennig;
        labels.amounts[month] = {screenAmountText(pfennig), bareScreenAmountText(pfennig),
                                 wholeMarkText(pfennig)};
    }
    for (std::size_t i = 0; i < layout.tickCount; ++i)
        labels.axis[i] = screenAmountText(layout.ticks[i].pfennig);
    return labels;
}

int widestAxisLabel(const ChartLabels& labels, std::size_t tickCount, toolkit::Surface& surface) {
    int widest = 0;
    for (std::size_t i = 0; i < tickCount; ++i)
        widest = std::max(widest, surface.textWidth(labels.axis[i]));
    return widest;
}

void fitChartLabels(ChartLabels& labels, const ChartLayout& layout, const ChartBox& box,
                    toolkit::Surface& surface) {
    AmountLabelWidths widths{};
    for (std::size_t month = 0; month < monthsPerYear; ++month)
        for (std::size_t form = 0; form < amountLabelFormCount; ++form)
            widths[month][form] = surface.textWidth(labels.amounts[month][form]);
    labels.amountForm = fitAmountLabels(layout, box, widths, 1.0);
}

void drawChart(toolkit::Surface& surface, const ChartLayout& layout, const ChartLabels& labels) {
    drawAxis(surface, layout, labels);
    for (std::size_t month = 0; month < layout.bars.size(); ++month) {
        const ChartBar& bar = layout.bars[month];
        drawBar(surface, bar);
        if (const int form = labels.amountForm[month]; form != noAmountLabel)
            surface.alignedTextOut(bar.labelCentreX, bar.amountLabelY,
                                   labels.amounts[month][static_cast<std::size_t>(form)],
                                   toolkit::TextAlign::Centre);
        surface.alignedTextOut(bar.labelCentreX, layout.monthLabelY,
                               monthAbbreviation(static_cast<int>(month) + 1),
                               toolkit::TextAlign::Centre);
    }
    drawLegend(surface, layout);
}
