#include "meter/overview/chart_label_fit.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

int scaled(int pixels, double scale) {
    return static_cast<int>(std::lround(pixels * scale));
}

bool overlap(const ChartBox& a, const ChartBox& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// Where a label of that width stands above its bar, with the gap kept free around it.
ChartBox labelBox(const ChartBar& bar, int width, double scale) {
    const int gap = scaled(chartTextGap, scale);
    return {bar.labelCentreX - width / 2 - gap, bar.amountLabelY, width + 2 * gap,
            scaled(chartTextHeight, scale)};
}

ChartBox barBox(const ChartBar& bar, const ChartLayout& layout) {
    return {bar.x, bar.top, bar.width, layout.plot.y + layout.plot.height - bar.top};
}

// Whether the label of bar `month` stands within the box and clear of every other bar.
bool standsFree(const ChartLayout& layout, const ChartBox& box, std::size_t month,
                const ChartBox& label) {
    if (label.x < box.x || label.x + label.width > box.x + box.width || label.y < box.y)
        return false;
    for (std::size_t other = 0; other < layout.bars.size(); ++other) {
        const ChartBar& bar = layout.bars[other];
        if (other != month && bar.top < layout.plot.y + layout.plot.height &&
            overlap(label, barBox(bar, layout)))
            return false;
    }
    return true;
}

} // namespace

std::array<int, monthsPerYear> fitAmountLabels(const ChartLayout& layout, const ChartBox& box,
                                               const AmountLabelWidths& widths, double scale) {
    std::array<int, monthsPerYear> forms;
    forms.fill(noAmountLabel);
    std::array<ChartBox, monthsPerYear> labels{};
    // Whether the label stands free of the box's edges, the other bars and the labels kept.
    const auto free = [&](std::size_t month, const ChartBox& label) {
        if (!standsFree(layout, box, month, label))
            return false;
        for (std::size_t kept = 0; kept < monthsPerYear; ++kept)
            if (kept != month && forms[kept] != noAmountLabel && overlap(labels[kept], label))
                return false;
        return true;
    };
    const auto place = [&](std::size_t month, std::size_t form) {
        const ChartBox label = labelBox(layout.bars[month], widths[month][form], scale);
        if (!free(month, label))
            return false;
        labels[month] = label;
        forms[month] = static_cast<int>(form);
        return true;
    };
    // Dearest first; of two as dear, the earlier month.
    std::array<std::size_t, monthsPerYear> order;
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return layout.bars[a].pfennig > layout.bars[b].pfennig;
    });
    const auto withCalls = static_cast<std::size_t>(std::count_if(
        order.begin(), order.end(), [&](std::size_t m) { return layout.bars[m].pfennig > 0; }));
    // The months with calls, then those without: each group in one form, the longest in which
    // all of the group stand free; where none is, as many as stand free in the shortest.
    for (const auto& [from, to] :
         {std::pair{std::size_t{0}, withCalls}, std::pair{withCalls, std::size_t{monthsPerYear}}}) {
        const std::array<int, monthsPerYear> before = forms;
        bool placed = false;
        for (std::size_t form = 0; form < amountLabelFormCount && !placed; ++form) {
            forms = before;
            placed = true;
            for (std::size_t i = from; i < to && placed; ++i)
                placed = place(order[i], form);
        }
        if (placed)
            continue;
        forms = before;
        for (std::size_t i = from; i < to; ++i)
            place(order[i], amountLabelFormCount - 1);
    }
    return forms;
}
