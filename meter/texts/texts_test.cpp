#include "meter/texts/texts.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

// Writes each piece as its text, a slash and its draw count, so that one string comparison covers
// both; blanks inside a piece stay visible before the slash.
template <std::size_t N> std::string describe(const std::array<TextPiece, N>& pieces) {
    std::string out;
    for (const TextPiece& p : pieces)
        out += std::string(p.text.view()) + "/" + std::to_string(p.count) + " ";
    return out;
}

TEST(FormatDateText, PiecesCarryFixedCounts) {
    auto pieces = formatDateText(CalendarReading{1997, 1, 6, 1});
    EXPECT_EQ(describe(pieces), "Mo/2 , /2 06/2 ./1 01/2 ./1 1997/4 ");
    EXPECT_EQ(joinedText(pieces), "Mo, 06.01.1997");
}

TEST(FormatDateText, WeekdaysAndPadding) {
    struct Case {
        CalendarReading date;
        const char* joined;
    };
    // Monday is missing here because the test above covers it. The last two cases take the first
    // value past the weekday table and the largest one the field can hold.
    const Case cases[] = {
        {{1997, 1, 5, 0}, "So, 05.01.1997"},
        {{1997, 1, 11, 6}, "Sa, 11.01.1997"},
        {{1997, 12, 31, 3}, "Mi, 31.12.1997"},
        {{1997, 10, 9, 4}, "Do, 09.10.1997"},
        {{2024, 2, 27, 2}, "Di, 27.02.2024"},
        {{1997, 3, 14, 5}, "Fr, 14.03.1997"},
        // A day of week the calendar should never give is shown as unknown.
        {{1997, 1, 7, 7}, "??, 07.01.1997"},
        {{1997, 1, 7, 65535}, "??, 07.01.1997"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joinedText(formatDateText(c.date)), c.joined) << c.joined;
}

// A month of 65535 overflows its piece and a day of 100 outgrows its two drawn characters, yet the
// draw count must stay within the capacity.
TEST(FormatDateText, EveryPieceHoldsAtLeastItsCountEvenForOddReadings) {
    // The window always draws `count` characters; these must lie inside the piece.
    for (CalendarReading date :
         {CalendarReading{0, 0, 0, 9}, CalendarReading{65535, 65535, 100, 0}})
        for (const TextPiece& p : formatDateText(date))
            EXPECT_LE(static_cast<std::size_t>(p.count), p.text.capacity);
    // The joined text shows all three digits of day and month although only two of each are drawn;
    // the year is cut to four.
    EXPECT_EQ(joinedText(formatDateText(CalendarReading{65535, 100, 100, 0})), "So, 100.100.6553");
}

TEST(FormatTimeText, PiecesPaddingAndNoHundredths) {
    auto pieces = formatTimeText(ClockReading{9, 5, 7, 42});
    EXPECT_EQ(describe(pieces), "09/2 :/1 05/2 :/1 07/2 ");
    // 99 hundredths must not round the time up to the next second.
    EXPECT_EQ(joinedText(formatTimeText(ClockReading{23, 59, 59, 99})), "23:59:59");
    EXPECT_EQ(joinedText(formatTimeText(ClockReading{0, 0, 0, 0})), "00:00:00");
    EXPECT_EQ(joinedText(formatTimeText(ClockReading{10, 0, 30, 0})), "10:00:30");
}

TEST(FormatAmountText, TwoDecimalsWithAPointAndDmInFront) {
    struct Case {
        Pfennig amount;
        const char* text;
    };
    const Case cases[] = {
        {0, "DM 0.00"},
        {12, "DM 0.12"},
        {11 * 12, "DM 1.32"},
        {151 * 12, "DM 18.12"},
        {1045 * 12, "DM 125.40"},
        {10 * 12, "DM 1.20"},
        {60, "DM 0.60"},
        {-144, "DM -1.44"},
        {-12, "DM -0.12"},
        {-5, "DM -0.05"},
        {83334 * 12, "DM 10000.08"},
        // Cut to 20 characters.
        {Pfennig{100000000000000000}, "DM 1000000000000000."},
        {std::numeric_limits<Pfennig>::max(), "DM 92233720368547758"},
        {std::numeric_limits<Pfennig>::min(), "DM -9223372036854775"},
    };
    for (const Case& c : cases) {
        ShortText text = formatAmountText(c.amount);
        EXPECT_EQ(text, c.text) << c.amount;
        EXPECT_EQ(text.size(), std::string_view(c.text).size());
    }
}

// An amount is a whole number of Pfennig: a real number of marks has no amount text.
template <class Amount> constexpr bool hasAmountText = requires(Amount amount) {
    formatAmountText(amount);
};
template <class Amount> constexpr bool hasCaption = requires(Amount amount) {
    runningCaption(amount);
};
static_assert(hasAmountText<Pfennig> && hasAmountText<int> && !hasAmountText<double>);
static_assert(hasCaption<Pfennig> && !hasCaption<double> && !hasCaption<float>);

TEST(Captions, RunningCaptionIsCutTo20AndIdleCaptionIsTheProductName) {
    EXPECT_EQ(runningCaption(132), "Plaudrix  DM 1.32");
    EXPECT_EQ(runningCaption(132).size(), 17u);
    EXPECT_EQ(runningCaption(99996), "Plaudrix  DM 999.96");
    EXPECT_EQ(runningCaption(999996), "Plaudrix  DM 9999.96");
    // From ten thousand DM on the caption loses its last characters.
    EXPECT_EQ(runningCaption(83334 * 12), "Plaudrix  DM 10000.0");
    EXPECT_EQ(idleCaption(), "Plaudrix 1997");
    EXPECT_EQ(idleCaption().size(), 13u);
}

TEST(FixedText, CutsAtCapacityAndKeepsBlanksBehindTheText) {
    FixedText<4> text("ab");
    // Only "cd" still fits; the rest is dropped without an error.
    text.append("cdef");
    EXPECT_EQ(text, "abcd");
    FixedText<4> shortText("7");
    // Reads all four characters although size() is 1, as a drawing call with a fixed count does.
    EXPECT_EQ(std::string_view(shortText.data(), 4), "7   ");
}

} // namespace

TEST(FormatNextUnitText, WholeSecondsAfterIn) {
    EXPECT_EQ(formatNextUnitText(12).view(), "in 12 s");
    EXPECT_EQ(formatNextUnitText(1).view(), "in 1 s");
    EXPECT_EQ(formatNextUnitText(240).view(), "in 240 s");
}
