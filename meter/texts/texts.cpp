#include "meter/texts/texts.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::string_view productName = "Plaudrix";

// Decimal digits of an unsigned value, without leading zeros ("0" for zero).
template <std::size_t Capacity, typename Unsigned>
void appendNumber(FixedText<Capacity>& text, Unsigned value) {
    char digits[24];
    std::size_t count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        text.append(std::string_view(&digits[--count], 1));
}

FixedText<4> numberText(std::uint16_t value) {
    FixedText<4> text;
    appendNumber(text, value);
    return text;
}

// A one-digit number gets a "0" in front of it.
FixedText<4> twoDigitText(std::uint16_t value) {
    FixedText<4> text;
    if (value < 10)
        text.append("0");
    appendNumber(text, value);
    return text;
}

TextPiece piece(int dx, FixedText<4> text, int count) {
    return TextPiece{dx, text, count};
}

// The amount in whole Pfennig, a half rounded away from zero; kept within what the
// text can show at all.
std::int64_t pfennigOf(double amount) {
    constexpr double limit = 1e17;
    if (std::isnan(amount))
        return 0;
    double pfennig = std::round(amount * 100.0);
    if (pfennig > limit)
        pfennig = limit;
    if (pfennig < -limit)
        pfennig = -limit;
    return static_cast<std::int64_t>(pfennig);
}

} // namespace

std::array<TextPiece, 7> formatDateText(const CalendarReading& date) {
    const char* weekday = date.dayOfWeek < weekdayAbbreviations.size()
                              ? weekdayAbbreviations[date.dayOfWeek]
                              : unknownWeekdayAbbreviation;
    return {piece(0, FixedText<4>(weekday), 2),     piece(20, FixedText<4>(", "), 2),
            piece(26, twoDigitText(date.day), 2),   piece(42, FixedText<4>("."), 1),
            piece(46, twoDigitText(date.month), 2), piece(62, FixedText<4>("."), 1),
            piece(66, numberText(date.year), 4)};
}

std::array<TextPiece, 5> formatTimeText(const ClockReading& time) {
    return {piece(0, twoDigitText(time.hour), 2), piece(16, FixedText<4>(":"), 1),
            piece(20, twoDigitText(time.minute), 2), piece(36, FixedText<4>(":"), 1),
            piece(40, twoDigitText(time.second), 2)};
}

ShortText formatAmountText(double amount) {
    std::int64_t pfennig = pfennigOf(amount);
    std::uint64_t magnitude =
        pfennig < 0 ? static_cast<std::uint64_t>(-pfennig) : static_cast<std::uint64_t>(pfennig);
    ShortText text("DM ");
    if (pfennig < 0)
        text.append("-");
    appendNumber(text, magnitude / 100);
    text.append(".");
    std::uint64_t cents = magnitude % 100;
    text.append(std::string_view(&"0123456789"[cents / 10], 1));
    text.append(std::string_view(&"0123456789"[cents % 10], 1));
    return text;
}

ShortText runningCaption(double amount) {
    ShortText caption(productName);
    caption.append("  ");
    caption.append(formatAmountText(amount).view());
    return caption;
}

ShortText idleCaption() {
    ShortText caption(productName);
    caption.append(" 1997");
    return caption;
}
