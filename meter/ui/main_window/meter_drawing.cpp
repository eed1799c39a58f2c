#include "meter/ui/main_window/meter_drawing.h"

#include "meter/texts/texts.h"

#include <array>

namespace {

constexpr std::array<Label, 6> labels = {startDateLabel, startTimeLabel, stopDateLabel,
                                         stopTimeLabel,  amountLabel,    nextUnitLabel};

// Each piece stands where the one before it ends in the surface's font: in the System font the
// date reads "Mo, 06.01.1997" with the day 28 pixels right of the base point, and in a font of
// other proportions or at another scale no piece runs into the next and no gap opens.
template <std::size_t N>
void drawPieces(toolkit::Surface& surface, BasePoint base, const std::array<TextPiece, N>& pieces) {
    std::array<toolkit::TextSpan, N> spans;
    for (std::size_t i = 0; i < N; ++i)
        spans[i] = {pieces[i].text.data(), pieces[i].count};
    surface.textOutInPieces(base.x, base.y, spans);
}

} // namespace

void drawLabels(toolkit::Surface& surface) {
    for (const Label& label : labels)
        surface.textOut(label.at.x, label.at.y, label.text);
}

void drawDateText(toolkit::Surface& surface, BasePoint base, const CalendarReading& date) {
    drawPieces(surface, base, formatDateText(date));
}

void drawTimeText(toolkit::Surface& surface, BasePoint base, const ClockReading& clock) {
    drawPieces(surface, base, formatTimeText(clock));
}

bool sameTimeText(const ClockReading& a, const ClockReading& b) {
    return a.hour == b.hour && a.minute == b.minute && a.second == b.second;
}

void drawReading(toolkit::Surface& surface, const ReadingBases& bases, const ClockReading& clock,
                 const CalendarReading& date) {
    drawDateText(surface, bases.date, date);
    drawTimeText(surface, bases.time, clock);
}

void drawAmountText(toolkit::Surface& surface, const ShortText& amountText) {
    surface.textOut(amountBase.x, amountBase.y, amountText.view());
}

void drawNextUnitText(toolkit::Surface& surface, const ShortText& text) {
    surface.textOut(nextUnitBase.x, nextUnitBase.y, text.view());
}
