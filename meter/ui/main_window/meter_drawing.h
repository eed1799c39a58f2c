// What the main window draws itself, on whatever surface it is given: the six labels, the
// date and time texts piece by piece, the amount and the next unit's seconds.
#pragma once

#include "meter/tariff/readings.h"
#include "meter/texts/texts.h"
#include "toolkit/surface.h"

#include <array>
#include <string_view>

struct BasePoint {
    int x = 0;
    int y = 0;
};

// Where a reading (a date and a time) is drawn: at every tick and at every repaint alike.
struct ReadingBases {
    BasePoint date;
    BasePoint time;
};

// The base points of the drawn fields, in client-area pixels.
inline constexpr ReadingBases startReadingBases{{20, 30}, {20, 75}};
inline constexpr ReadingBases stopReadingBases{{160, 30}, {160, 75}};
inline constexpr BasePoint startDateBase = startReadingBases.date;
inline constexpr BasePoint startTimeBase = startReadingBases.time;
inline constexpr BasePoint stopDateBase = stopReadingBases.date;
inline constexpr BasePoint stopTimeBase = stopReadingBases.time;
inline constexpr BasePoint amountBase{450, 65};
// The seconds until the next unit, below the amount and its own label.
inline constexpr BasePoint nextUnitBase{450, 120};

// A label drawn with all its characters.
struct Label {
    BasePoint at;
    std::string_view text;
};

// The six labels, in the order of the fields they name: start date, start time, stop date,
// stop time, amount, next unit.
inline constexpr Label startDateLabel{{20, 10}, "Startdatum :"};
inline constexpr Label startTimeLabel{{20, 55}, "Startzeit :"};
inline constexpr Label stopDateLabel{{160, 10}, "Stopdatum :"};
inline constexpr Label stopTimeLabel{{160, 55}, "Stopzeit :"};
inline constexpr Label amountLabel{{450, 45}, "Betrag :"};
inline constexpr Label nextUnitLabel{{450, 100},
                                     "N\xE4"
                                     "chste Einheit :"};

// The room a drawn field or label may take to the right of its base point, and its height:
// a line of the platform's system font, up to the next field or the window's edge.
inline constexpr int fieldWidth = 120;
inline constexpr int amountFieldWidth = 140;
inline constexpr int fieldHeight = 16;

void drawLabels(toolkit::Surface& surface);
void drawDateText(toolkit::Surface& surface, BasePoint base, const CalendarReading& date);
void drawTimeText(toolkit::Surface& surface, BasePoint base, const ClockReading& clock);
// Whether two clock readings read as the same time text (which shows no hundredths).
bool sameTimeText(const ClockReading& a, const ClockReading& b);
// The date and the time of a reading at its base points.
void drawReading(toolkit::Surface& surface, const ReadingBases& bases, const ClockReading& clock,
                 const CalendarReading& date);
// The amount text, formatted once by the caller for the drawing and the caption alike.
void drawAmountText(toolkit::Surface& surface, const ShortText& amountText);
// The next unit's reading; the window clears the field itself where a shorter text follows.
void drawNextUnitText(toolkit::Surface& surface, const ShortText& text);
