/*
 * Gives the texts that the window draws directly a set of objects with names, positioned by the
 * same constants and worded by the same format functions as the drawing. The constructor places
 * all of them once; the show methods change only names, so a new reading reaches a screen reader
 * only when its show method is called.
 */
#include "meter/ui/meter_reading_objects.h"

#include "meter/texts/texts.h"
#include "meter/ui/meter_drawing.h"
#include "meter/ui/meter_resources.h"

#include <string>

namespace {

// The width follows from the column: a label at x 450, like the amount, gets 140, while those at x
// 20 and 160 get 120.
toolkit::AccessibleText labelObject(toolkit::Window* window, int id, const Label& label) {
    return {window,     id,         std::string(label.text),
            label.at.x, label.at.y, label.at.x == amountBase.x ? amountFieldWidth : fieldWidth,
            fieldHeight};
}

} // namespace

// Members are built in the order of their declaration, which puts each label right before its
// reading; reordering them in the class would change the order of the window's controls. The
// leading :: picks the Label constant, as the bare name would mean the member being built.
MeterReadingObjects::MeterReadingObjects(toolkit::Window* window)
    : startDateLabel(labelObject(window, ID_START_DATE_LABEL, ::startDateLabel)),
      startDate(window, ID_START_DATE_TEXT, "", startDateBase.x, startDateBase.y, fieldWidth,
                fieldHeight),
      startTimeLabel(labelObject(window, ID_START_TIME_LABEL, ::startTimeLabel)),
      startTime(window, ID_START_TIME_TEXT, "", startTimeBase.x, startTimeBase.y, fieldWidth,
                fieldHeight),
      stopDateLabel(labelObject(window, ID_STOP_DATE_LABEL, ::stopDateLabel)),
      stopDate(window, ID_STOP_DATE_TEXT, "", stopDateBase.x, stopDateBase.y, fieldWidth,
               fieldHeight),
      stopTimeLabel(labelObject(window, ID_STOP_TIME_LABEL, ::stopTimeLabel)),
      stopTime(window, ID_STOP_TIME_TEXT, "", stopTimeBase.x, stopTimeBase.y, fieldWidth,
               fieldHeight),
      amountLabel(labelObject(window, ID_AMOUNT_LABEL, ::amountLabel)),
      amount(window, ID_AMOUNT_TEXT, std::string(formatAmountText(0).view()), amountBase.x,
             amountBase.y, amountFieldWidth, fieldHeight) {}

// The drawing puts out a date in seven pieces, but the object carries them joined as one name,
// such as "Mo, 06.01.1997".
void MeterReadingObjects::showStartReading(const ClockReading& clock, const CalendarReading& date) {
    startDate.setName(joinedText(formatDateText(date)).view());
    startTime.setName(joinedText(formatTimeText(clock)).view());
}

void MeterReadingObjects::showStopReading(const ClockReading& clock, const CalendarReading& date) {
    stopDate.setName(joinedText(formatDateText(date)).view());
    stopTime.setName(joinedText(formatTimeText(clock)).view());
}

void MeterReadingObjects::showAmount(const ShortText& amountText) {
    amount.setName(amountText.view());
}
