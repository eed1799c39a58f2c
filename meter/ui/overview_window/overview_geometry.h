#pragma once

// Where the overview window puts its controls and its chart, in pixels at 96 DPI.

#include "meter/overview/chart_layout.h"
#include "meter/ui/overview_window/overview_controls.h"

#include <array>
#include <vector>

namespace overviewgeometry {

// The year table, left: the year's buttons, then the months in a frame, the chart below.
inline constexpr int yearRowTop = 8;
inline constexpr int frameTop = 36;
inline constexpr int tableHeadingTop = 52;
inline constexpr int firstRowTop = 72;
inline constexpr int rowHeight = 19;
inline constexpr int totalRowTop = firstRowTop + overviewTotalRow * rowHeight + 4;
inline constexpr int frameHeight = totalRowTop + rowHeight + 6 - frameTop;
inline constexpr int monthColumnLeft = 12;
inline constexpr int monthButtonWidth = 82;
// The left edges of the calls, duration, units, DM and area columns, and the table's end.
inline constexpr std::array<int, overviewYearCellCount> yearColumnLeft = {97,  145, 220, 292, 362,
                                                                          432, 508, 588, 660};
inline constexpr int frameWidth = yearColumnLeft.back() + 4;
inline constexpr ChartBox chartBox{10, frameTop + frameHeight + 8, frameWidth - 10, 292};
inline constexpr int bottomButtonTop = chartBox.y + chartBox.height + 10;

// The month detail and the bill check, right.
inline constexpr int detailLeft = frameWidth + 12;
inline constexpr int detailRight = 1014;
inline constexpr int detailWidth = detailRight - detailLeft;
inline constexpr int detailHeadingTop = 34;
inline constexpr int detailRowHeight = 18;
// The top of each part of the detail (its heading row) and its first row.
inline constexpr std::array<int, detailPartCount> detailPartTop = {
    detailHeadingTop, detailHeadingTop + 96, detailHeadingTop + 154};
inline constexpr std::array<int, detailPartCount> detailPartFirstRow = {0, 4, 6};
inline constexpr int dearestTop = detailPartTop[2] + 8 * detailRowHeight + 6;
inline constexpr int billFrameTop = dearestTop + 6 * detailRowHeight + 10;
inline constexpr int billEditLeft = detailLeft + 120;
inline constexpr int billEditWidth = 92;
inline constexpr int billLabelLeft = detailLeft + 6;
inline constexpr int billValueColumn = 174; // from billLabelLeft

inline constexpr int windowWidth = detailRight + 10;
// Between the meter's window and the overview beside it.
inline constexpr int windowGap = 16;
inline constexpr int windowHeight = bottomButtonTop + 25 + 40;

// The heights of the window's buttons, edits and one line of text.
inline constexpr int buttonHeight = 24;
inline constexpr int editHeight = 22;
inline constexpr int textHeight = 18;
// The bill check's labels before its edits, and the characters a date may have.
inline constexpr int billLabelWidth = 110;
inline constexpr int dateTextLimit = 10;

// Kept free after the widest text of a column.
inline constexpr int columnGap = 8;

// The columns of the detail's rows and of the dearest calls, from the detail's left edge.
inline const std::vector<int> detailColumns = {0, 92, 132, 204, 264};
inline const std::vector<int> dearestColumns = {0, 82, 150, 210, 288};

} // namespace overviewgeometry
