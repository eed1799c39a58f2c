#pragma once

#include "meter/tariff/readings.h"
#include "meter/tariff/tariff.h"
#include "meter/texts/fixed_text.h"

#include <array>
#include <concepts>
#include <cstdint>

// The amount text and the captions: at most 20 characters.
using ShortText = FixedText<20>;

// One separately drawn field of a date or time text; where it stands is the drawing's matter.
struct TextPiece {
    FixedText<4> text; // the piece's characters
    int count = 0;     // the number of characters drawn, fixed per piece
};

// Two-letter weekday names, indexed by day of week (0 = Sunday).
inline constexpr std::array<const char*, 7> weekdayAbbreviations = {"So", "Mo", "Di", "Mi",
                                                                    "Do", "Fr", "Sa"};

// Shown for a day of week outside 0..6.
inline constexpr const char* unknownWeekdayAbbreviation = "??";

// The 7 pieces of a date ("Mo, 06.01.1997"), in drawing order.
std::array<TextPiece, 7> formatDateText(const CalendarReading& date);

// The 5 pieces of a time ("09:05:07"), in drawing order; no hundredths.
std::array<TextPiece, 5> formatTimeText(const ClockReading& time);

// "DM " and the amount in DM with two decimals, cut to 20 characters: 12 Pfennig give
// "DM 0.12".
ShortText formatAmountText(Pfennig amount);
// Amounts are whole Pfennig; a fraction of a mark has no amount text.
template <std::floating_point Real> ShortText formatAmountText(Real) = delete;

// The caption while a call runs: "Plaudrix  " and the amount text, cut to 20.
ShortText runningCaption(Pfennig amount);
template <std::floating_point Real> ShortText runningCaption(Real) = delete;
// The same from an amount text already formatted.
ShortText runningCaption(const ShortText& amountText);

// The reading of the seconds until the next unit begins: 12 gives "in 12 s".
ShortText formatNextUnitText(std::int64_t seconds);

// The caption while no call runs: "Plaudrix 1997".
ShortText idleCaption();

// The joined text of a date or time: the pieces' texts in order.
template <std::size_t N> FixedText<4 * N> joinedText(const std::array<TextPiece, N>& pieces) {
    FixedText<4 * N> joined;
    for (const TextPiece& piece : pieces)
        joined.append(piece.text.view());
    return joined;
}
