#pragma once

// Controls of the overview window, for the window and for the tests that read it. A row of
// figures is one control whose caption holds its cells with tabs between them.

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

// The year table: its headings, then row 0..11 the months, row 12 the year. Cells: the month
// ("Summe" for the year), calls, duration, units, DM, DM of City, Region 50, Region 200, Fern.
inline constexpr int overviewYearHeadingId = 1190;
inline constexpr int overviewYearCellCount = 9;
inline constexpr int overviewTotalRow = 12;
constexpr int overviewYearRowId(int row) {
    return 1200 + row;
}

// The month detail: its title, then rows 0..3 the areas, 4..5 the day types, 6..12 the time
// bands, each with a heading row before its part. Cells: the name, calls, duration, units, DM.
inline constexpr int overviewMonthTitleId = 1400;
inline constexpr int detailPartCount = 3;
inline constexpr int overviewDetailRowCount = 13;
inline constexpr int overviewDetailCellCount = 5;
constexpr int overviewDetailHeadingId(int part) {
    return 1490 + part;
}
constexpr int overviewDetailRowId(int row) {
    return 1500 + row;
}

// The month's dearest calls, rank 0..4. Cells: date, time, duration, area, DM.
inline constexpr int overviewDearestHeadingId = 1690;
inline constexpr int overviewDearestCellCount = 5;
constexpr int overviewDearestRowId(int rank) {
    return 1700 + rank;
}

// The bill check: the list's calls and its units in the period (a label and the figure), the
// difference (a label, units, DM), and what it means.
inline constexpr int overviewListedCallsId = 1801;
inline constexpr int overviewListedUnitsId = 1802;
inline constexpr int overviewDifferenceId = 1803;
inline constexpr int overviewVerdictId = 1805;

// The labels that keep their texts: from here on.
inline constexpr int overviewFirstLabelId = 1900;
