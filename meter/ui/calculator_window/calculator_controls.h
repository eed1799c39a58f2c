#pragma once

// Controls of the Tarifrechner, for the window and for the tests that read it. A row of the
// grid is one object whose name holds the day and its 24 amounts with tabs between them.

inline constexpr int calculatorAreaLabelId = 2001;
// The area boxes, City to Fern, 2011..2014.
constexpr int calculatorAreaBoxId(int areaIndex) {
    return 2011 + areaIndex;
}
inline constexpr int calculatorMinutesLabelId = 2020;
inline constexpr int calculatorMinutesEditId = 2021;
inline constexpr int calculatorMinutesHintId = 2022;
// The grid's heading (the start hours) and its rows, Monday 0 to Sunday 6.
inline constexpr int calculatorHeadingId = 2030;
constexpr int calculatorRowId(int row) {
    return 2031 + row;
}
// The legend's entries, from the cheapest shade to the dearest.
constexpr int calculatorLegendId(int shade) {
    return 2040 + shade;
}
inline constexpr int calculatorCheapestTextId = 2050;
inline constexpr int calculatorDearestTextId = 2051;
inline constexpr int calculatorHolidayNoteId = 2052;
inline constexpr int calculatorCopyButtonId = 2060;
inline constexpr int calculatorCloseButtonId = 2061;
