#pragma once

#include "meter/overview/chart_layout.h"

#include <array>
#include <cstddef>

// Which form of each bar's amount is written above it: the forms run from the whole amount
// ("DM 2935.20") to the shortest ("2935"), and a label that no form lets stand free is left out.

inline constexpr std::size_t amountLabelFormCount = 3;
inline constexpr int noAmountLabel = -1;

// The width of each form of each bar's label, in the chart's pixels.
using AmountLabelWidths = std::array<std::array<int, amountLabelFormCount>, monthsPerYear>;

// The form (0 the whole amount .. amountLabelFormCount - 1 the shortest) of each bar's label, or
// noAmountLabel. No label overlaps another label or another month's bar, and each stays within
// `box`. The months with calls take one form, the longest in which all of them stand free;
// where even the shortest does not, the labels of the dearer months are kept first. The months
// without calls then do the same among the room that is left.
std::array<int, monthsPerYear> fitAmountLabels(const ChartLayout& layout, const ChartBox& box,
                                               const AmountLabelWidths& widths, double scale);
