// What the main window draws itself, on whatever surface it is given: the five labels, the
// date and time texts piece by piece, and the amount.
#pragma once

#include "meter/tariff/readings.h"
#include "toolkit/surface.h"

struct BasePoint {
    int x = 0;
    int y = 0;
};

// The base points of the drawn fields, in client-area pixels.
inline constexpr BasePoint startDateBase{20, 30};
inline constexpr BasePoint startTimeBase{20, 75};
inline constexpr BasePoint stopDateBase{160, 30};
inline constexpr BasePoint stopTimeBase{160, 75};
inline constexpr BasePoint amountBase{450, 65};

struct Label {
    BasePoint at;
    const char* text;
    int count;
};

// The five labels, in the order of the fields they name: start date, start time, stop date,
// stop time, amount.
inline constexpr Label startDateLabel{{20, 10}, "Startdatum :", 12};
inline constexpr Label startTimeLabel{{20, 55}, "Startzeit :", 11};
inline constexpr Label stopDateLabel{{160, 10}, "Stopdatum :", 11};
inline constexpr Label stopTimeLabel{{160, 55}, "Stopzeit :", 10};
inline constexpr Label amountLabel{{450, 45}, "Betrag :", 8};

// The room a drawn field or label may take to the right of its base point, and its height:
// a line of the platform's system font, up to the next field or the window's edge.
inline constexpr int fieldWidth = 120;
inline constexpr int amountFieldWidth = 140;
inline constexpr int fieldHeight = 16;

void drawLabels(toolkit::Surface& surface);
void drawDateText(toolkit::Surface& surface, BasePoint base, const CalendarReading& date);
void drawTimeText(toolkit::Surface& surface, BasePoint base, const ClockReading& clock);
void drawAmountText(toolkit::Surface& surface, double amount);
