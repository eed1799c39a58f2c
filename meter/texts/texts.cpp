#include "meter/texts/texts.h"

#include "charset/decimal.h"

#include <cstdint>

namespace {

constexpr std::string_view productName = "Plaudrix";

// A five-digit number loses its last digit: 65535 becomes "6553".
FixedText<4> numberText(std::uint16_t value) {
    FixedText<4> text;
    appendDecimal(text, value);
    return text;
}

// A one-digit number gets a "0" in front of it; a larger one shows its digits.
FixedText<4> twoDigitText(std::uint16_t value) {
    FixedText<4> text;
    if (value < 100)
        appendTwoDigits(text, value);
    else
        appendDecimal(text, value);
    return text;
}

TextPiece piece(FixedText<4> text, int count) {
    return TextPiece{text, count};
}

} // namespace

std::array<TextPiece, 7> formatDateText(const CalendarReading& date) {
    // The day of week is unsigned, so one comparison catches every value outside the table.
    const char* weekday = date.dayOfWeek < weekdayAbbreviations.size()
                              ? weekdayAbbreviations[date.dayOfWeek]
                              : unknownWeekdayAbbreviation;
    return {piece(FixedText<4>(weekday), 2),    piece(FixedText<4>(", "), 2),
            piece(twoDigitText(date.day), 2),   piece(FixedText<4>("."), 1),
            piece(twoDigitText(date.month), 2), piece(FixedText<4>("."), 1),
            piece(numberText(date.year), 4)};
}

std::array<TextPiece, 5> formatTimeText(const ClockReading& time) {
    return {piece(twoDigitText(time.hour), 2), piece(FixedText<4>(":"), 1),
            piece(twoDigitText(time.minute), 2), piece(FixedText<4>(":"), 1),
            piece(twoDigitText(time.second), 2)};
}

ShortText formatAmountText(Pfennig amount) {
    ShortText text("DM ");
    appendPfennig(text, amount, '.');
    return text;
}

ShortText runningCaption(Pfennig amount) {
    return runningCaption(formatAmountText(amount));
}

ShortText runningCaption(const ShortText& amountText) {
    // The name and the two blanks take 10 of the 20 characters, which leaves 10 for the amount:
    // "DM 9999.96" just fits.
    ShortText caption(productName);
    caption.append("  ");
    caption.append(amountText.view());
    return caption;
}

ShortText formatNextUnitText(std::int64_t seconds) {
    ShortText text("in ");
    appendDecimal(text, seconds > 0 ? static_cast<std::uint64_t>(seconds) : 0u);
    text.append(" s");
    return text;
}

ShortText idleCaption() {
    ShortText caption(productName);
    caption.append(" 1997");
    return caption;
}
