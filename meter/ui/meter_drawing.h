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

void drawLabels(toolkit::Surface& surface);
void drawDateText(toolkit::Surface& surface, BasePoint base, const CalendarReading& date);
void drawTimeText(toolkit::Surface& surface, BasePoint base, const ClockReading& clock);
void drawAmountText(toolkit::Surface& surface, double amount);
