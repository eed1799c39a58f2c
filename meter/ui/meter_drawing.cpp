#include "meter/ui/meter_drawing.h"

#include "meter/texts/texts.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<Label, 5> labels = {startDateLabel, startTimeLabel, stopDateLabel,
                                         stopTimeLabel, amountLabel};

// The room of a date's weekday: its widest abbreviation, so that the date's other pieces
// stand still from one weekday to the next.
int weekdayWidth(toolkit::Surface& surface) {
    int widest = surface.textWidth(unknownWeekdayAbbreviation);
    for (const char* abbreviation : weekdayAbbreviations)
        widest = std::max(widest, surface.textWidth(abbreviation));
    return widest;
}

// At the design scale each piece stands at its offset. Elsewhere each follows the one before
// it by that one's measured width (the first piece's room is `firstWidth` where given), so
// that in a font of other proportions the pieces neither overlap nor drift apart.
template <std::size_t N>
void drawPieces(toolkit::Surface& surface, BasePoint base, const std::array<TextPiece, N>& pieces,
                const std::array<int, N>& offsets, int firstWidth = -1) {
    const bool designed = surface.atDesignScale();
    int x = base.x;
    for (std::size_t i = 0; i < N; ++i) {
        const TextPiece& piece = pieces[i];
        if (designed)
            x = base.x + offsets[i];
        surface.textOut(x, base.y, piece.text.data(), piece.count);
        if (!designed)
            x += i == 0 && firstWidth >= 0 ? firstWidth
                                           : surface.textWidth(piece.text.data(), piece.count);
    }
}

} // namespace

void drawLabels(toolkit::Surface& surface) {
    for (const Label& label : labels)
        surface.textOut(label.at.x, label.at.y, label.text);
}

void drawDateText(toolkit::Surface& surface, BasePoint base, const CalendarReading& date) {
    drawPieces(surface, base, formatDateText(date), datePieceOffsets,
               surface.atDesignScale() ? -1 : weekdayWidth(surface));
}

void drawTimeText(toolkit::Surface& surface, BasePoint base, const ClockReading& clock) {
    drawPieces(surface, base, formatTimeText(clock), timePieceOffsets);
}

void drawReading(toolkit::Surface& surface, const ReadingBases& bases, const ClockReading& clock,
                 const CalendarReading& date) {
    drawDateText(surface, bases.date, date);
    drawTimeText(surface, bases.time, clock);
}

void drawAmountText(toolkit::Surface& surface, const ShortText& amountText) {
    surface.textOut(amountBase.x, amountBase.y, amountText.view());
}
