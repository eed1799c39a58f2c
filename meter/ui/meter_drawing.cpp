#include "meter/ui/meter_drawing.h"

#include "meter/texts/texts.h"

#include <array>

namespace {

constexpr std::array<Label, 5> labels = {startDateLabel, startTimeLabel, stopDateLabel,
                                         stopTimeLabel, amountLabel};

template <std::size_t N>
void drawPieces(toolkit::Surface& surface, BasePoint base, const std::array<TextPiece, N>& pieces) {
    for (const TextPiece& piece : pieces)
        surface.textOut(base.x + piece.dx, base.y, piece.text.data(), piece.count);
}

} // namespace

void drawLabels(toolkit::Surface& surface) {
    for (const Label& label : labels)
        surface.textOut(label.at.x, label.at.y, label.text, label.count);
}

void drawDateText(toolkit::Surface& surface, BasePoint base, const CalendarReading& date) {
    drawPieces(surface, base, formatDateText(date));
}

void drawTimeText(toolkit::Surface& surface, BasePoint base, const ClockReading& clock) {
    drawPieces(surface, base, formatTimeText(clock));
}

void drawAmountText(toolkit::Surface& surface, double amount) {
    surface.textOut(amountBase.x, amountBase.y, formatAmountText(amount).view());
}
