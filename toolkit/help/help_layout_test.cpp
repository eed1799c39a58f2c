#include "charset/cp1252_literal.h"
#include "toolkit/help/help_layout.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace toolkit::help {
namespace {

using Lines = std::vector<std::string>;
using P = ParagraphKind;

struct WrapCase {
    const char* what;
    std::string text;
    std::size_t columns;
    Lines expected;
};

class WrapTextTest : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTest, WrapsAtBlanks) {
    const auto& c = GetParam();
    EXPECT_EQ(wrapText(c.text, c.columns), c.expected) << c.what;
}

// "abcde fghijk" needs 12 characters and breaks at 11. In the cut word, "ij" is left over and
// still takes " y" to fill 4. The umlaut text is 6 bytes in Windows-1252 and fits exactly; in
// UTF-8 it would be 11 and break.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTextTest,
    testing::Values(
        WrapCase{"fits", "ein kurzer Satz", 20, {"ein kurzer Satz"}},
        WrapCase{"exactly the width", "abcde fghij", 11, {"abcde fghij"}},
        WrapCase{"one over the width", "abcde fghijk", 11, {"abcde", "fghijk"}},
        WrapCase{"several lines", "aa bb cc dd ee", 5, {"aa bb", "cc dd", "ee"}},
        WrapCase{"blanks shrink", "  aa    bb  ", 10, {"aa bb"}},
        WrapCase{
            "word longer than a line is cut", "x abcdefghij y", 4, {"x", "abcd", "efgh", "ij y"}},
        WrapCase{"empty text gives one empty line", "", 10, {""}},
        WrapCase{"umlauts count as one character", "üüü ää"_cp1252, 6, {"üüü ää"_cp1252}}));

TEST(WrapTextTest, PrefixesFirstAndFurtherLines) {
    EXPECT_EQ(wrapText("eins zwei drei", 8, "- ", "  "), (Lines{"- eins", "  zwei", "  drei"}));
    // The two-character prefixes leave 4 of the 6 columns, so the word is cut every 4 characters.
    EXPECT_EQ(wrapText("abcdefghijkl", 6, "- ", "  "), (Lines{"- abcd", "  efgh", "  ijkl"}));
}

TEST(WrapTextTest, NoLineIsWiderThanTheColumns) {
    const std::string text = "Der Betrag erscheint links unten in DM mit zwei Nachkommastellen "
                             "Donaudampfschifffahrtsgesellschaftskapitän und so weiter."_cp1252;
    // Starts at 3 because the prefixes take 2 columns and each line gets at least one character;
    // at 2, lines would be 3 wide.
    for (std::size_t columns = 3; columns < 40; ++columns)
        for (const auto& line : wrapText(text, columns, "- ", "  "))
            EXPECT_LE(line.size(), columns) << "columns " << columns << ": " << line;
}

TEST(LayoutTopicTest, KeepsBlankLinesAndTableRows) {
    const HelpTopic topic{"T",
                          {
                              {P::Text, "aaa bbb ccc", false},
                              {P::Text, "ddd", true},
                              {P::Item, "- eee fff", false},
                              {P::Verbatim, "  1   2", true},
                              {P::Verbatim, "  3   4", false},
                          }};
    // The rows are exactly 7 wide and stay untouched, while "- eee fff" needs 9 and wraps.
    EXPECT_EQ(layoutTopic(topic, 7),
              (Lines{"aaa bbb", "ccc", "", "ddd", "- eee", "  fff", "", "  1   2", "  3   4"}));
}

TEST(LayoutTopicTest, WrapsAnOverlongTableRowUnderItsIndent) {
    const HelpTopic topic{"T", {{P::Verbatim, "  Stufe 1: 90 26 12 11,5", false}}};
    // The row is 24 long. The second line is indented by the row's own 2 blanks plus 2 more and
    // fills all 14 columns.
    EXPECT_EQ(layoutTopic(topic, 14), (Lines{"  Stufe 1: 90", "    26 12 11,5"}));
}

TEST(LayoutTopicTest, TopicWithoutTextHasNoLines) {
    EXPECT_TRUE(layoutTopic(HelpTopic{"Leer", {}}, 60).empty());
}

TEST(SplitIntoRunsTest, SplitsAtGapsOfTwoBlanks) {
    using R = std::vector<LineRun>;
    EXPECT_EQ(splitIntoRuns("ein Satz mit Blanks"), (R{{0, "ein Satz mit Blanks"}}));
    // The first run starts at 2 and is 12 long, so after 3 blanks the next starts at 17; 7
    // characters and 2 blanks later comes 26. The blank at the end belongs to no run.
    EXPECT_EQ(splitIntoRuns("  9 bis 12 Uhr   Stufe 1  Stufe 3 "),
              (R{{2, "9 bis 12 Uhr"}, {17, "Stufe 1"}, {26, "Stufe 3"}}));
    EXPECT_EQ(splitIntoRuns(" x"), (R{{1, "x"}}));
    EXPECT_TRUE(splitIntoRuns("").empty());
    EXPECT_TRUE(splitIntoRuns("    ").empty());
}

} // namespace
} // namespace toolkit::help
