#include "meter/ui/main_window/meter_reading_objects.h"

#include "meter/texts/texts.h"
#include "meter/ui/common/meter_resources.h"
#include "meter/ui/main_window/meter_drawing.h"

#include <string>

namespace {

toolkit::AccessibleText labelObject(toolkit::Window* window, int id, const Label& label) {
    return {window, id, std::string(label.text),
            toolkit::Rect{label.at.x, label.at.y,
                          label.at.x >= amountBase.x ? amountFieldWidth : fieldWidth, fieldHeight}};
}

// A reading's object, unnamed until the reading is shown.
toolkit::AccessibleText readingObject(toolkit::Window* window, int id, BasePoint base) {
    return {window, id, "", toolkit::Rect{base.x, base.y, fieldWidth, fieldHeight}};
}

} // namespace

MeterReadingObjects::MeterReadingObjects(toolkit::Window* window)
    : startDateLabel_(labelObject(window, ID_START_DATE_LABEL, ::startDateLabel)),
      startDate_(readingObject(window, ID_START_DATE_TEXT, startDateBase)),
      startTimeLabel_(labelObject(window, ID_START_TIME_LABEL, ::startTimeLabel)),
      startTime_(readingObject(window, ID_START_TIME_TEXT, startTimeBase)),
      stopDateLabel_(labelObject(window, ID_STOP_DATE_LABEL, ::stopDateLabel)),
      stopDate_(readingObject(window, ID_STOP_DATE_TEXT, stopDateBase)),
      stopTimeLabel_(labelObject(window, ID_STOP_TIME_LABEL, ::stopTimeLabel)),
      stopTime_(readingObject(window, ID_STOP_TIME_TEXT, stopTimeBase)),
      amountLabel_(labelObject(window, ID_AMOUNT_LABEL, ::amountLabel)),
      amount_(window, ID_AMOUNT_TEXT, std::string(formatAmountText(0).view()),
              toolkit::Rect{amountBase.x, amountBase.y, amountFieldWidth, fieldHeight}),
      nextUnitLabel_(labelObject(window, ID_NEXT_UNIT_LABEL, ::nextUnitLabel)),
      nextUnit_(window, ID_NEXT_UNIT_TEXT, "",
                toolkit::Rect{nextUnitBase.x, nextUnitBase.y, amountFieldWidth, fieldHeight}) {}

void MeterReadingObjects::showStartReading(const ClockReading& clock, const CalendarReading& date) {
    startDate_.setName(joinedText(formatDateText(date)).view());
    startTime_.setName(joinedText(formatTimeText(clock)).view());
}

void MeterReadingObjects::showStopReading(const ClockReading& clock, const CalendarReading& date) {
    stopDate_.setName(joinedText(formatDateText(date)).view());
    stopTime_.setName(joinedText(formatTimeText(clock)).view());
}

void MeterReadingObjects::showAmount(const ShortText& amountText) {
    amount_.setName(amountText.view());
}

void MeterReadingObjects::showNextUnit(const ShortText& text) {
    nextUnit_.setName(text.view());
}
