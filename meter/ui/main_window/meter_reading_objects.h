// What a screen reader finds of the texts the main window draws: an object for each label and
// each reading, at the place where it is drawn, named with the whole text shown there.
#pragma once

#include "meter/tariff/readings.h"
#include "meter/texts/texts.h"
#include "toolkit/controls.h"

class MeterReadingObjects {
public:
    // Made as controls of the window, after those made before; the readings are unnamed until
    // they are shown, the amount is "DM 0.00".
    explicit MeterReadingObjects(toolkit::Window* window);

    void showStartReading(const ClockReading& clock, const CalendarReading& date);
    void showStopReading(const ClockReading& clock, const CalendarReading& date);
    void showAmount(const ShortText& amountText);
    // Empty when there are no seconds to show.
    void showNextUnit(const ShortText& text);

private:
    toolkit::AccessibleText startDateLabel_;
    toolkit::AccessibleText startDate_;
    toolkit::AccessibleText startTimeLabel_;
    toolkit::AccessibleText startTime_;
    toolkit::AccessibleText stopDateLabel_;
    toolkit::AccessibleText stopDate_;
    toolkit::AccessibleText stopTimeLabel_;
    toolkit::AccessibleText stopTime_;
    toolkit::AccessibleText amountLabel_;
    toolkit::AccessibleText amount_;
    toolkit::AccessibleText nextUnitLabel_;
    toolkit::AccessibleText nextUnit_;
};
