#pragma once

// Controls of the overview window, for the window and for the tests that read it.

inline constexpr int overviewPreviousYearButtonId = 1001;
inline constexpr int overviewNextYearButtonId = 1002;
inline constexpr int overviewYearTextId = 1003;
inline constexpr int overviewMonthFrameId = 1004;
inline constexpr int overviewBillFrameId = 1005;
inline constexpr int overviewCheckBillButtonId = 1006;
inline constexpr int overviewCopyButtonId = 1007;
inline constexpr int overviewCloseButtonId = 1008;
inline constexpr int overviewBillFirstDayEditId = 1011;
inline constexpr int overviewBillLastDayEditId = 1012;
inline constexpr int overviewBillUnitsEditId = 1013;

// The button of month 1..12 in the year table.
constexpr int overviewMonthButtonId(int month) {
    return 1100 + month;
}

// The year table's cells: row 0..11 the months, row 12 the year; column 0 calls, 1 duration,
// 2 units, 3 DM, 4..7 DM of City, Region 50, Region 200, Fern.
inline constexpr int overviewYearColumnCount = 8;
inline constexpr int overviewTotalRow = 12;
constexpr int overviewYearCellId(int row, int column) {
    return 1200 + row * 10 + column;
}

// The month detail: its title, then rows 0..3 the areas, 4..5 the day types, 6..12 the time
// bands; column 0 calls, 1 duration, 2 units, 3 DM.
inline constexpr int overviewMonthTitleId = 1400;
inline constexpr int overviewDetailColumnCount = 4;
inline constexpr int overviewDetailRowCount = 13;
constexpr int overviewDetailCellId(int row, int column) {
    return 1500 + row * 10 + column;
}

// The month's dearest calls, rank 0..4: column 0 date, 1 time, 2 duration, 3 area, 4 DM.
inline constexpr int overviewDearestColumnCount = 5;
constexpr int overviewDearestCellId(int rank, int column) {
    return 1700 + rank * 10 + column;
}

// The bill check's figures: the list's calls and units in the period, the difference in units
// and in DM, and what it means.
inline constexpr int overviewListedCallsId = 1801;
inline constexpr int overviewListedUnitsId = 1802;
inline constexpr int overviewDifferenceUnitsId = 1803;
inline constexpr int overviewDifferenceAmountId = 1804;
inline constexpr int overviewVerdictId = 1805;

// The labels that keep their texts: from here on.
inline constexpr int overviewFirstLabelId = 1900;
