#include "charset/cp1252_literal.h"
#include "toolkit/help/help_file.h"

#include <cctype>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace toolkit::help {
namespace {

using P = ParagraphKind;

// Holds the cases the tests rely on: both kinds of continuation, a topic without text, a tab
// inside a title and a last line without an end. The suffix on the last piece applies to the whole
// joined literal, so the umlaut is one byte.
const std::string goodFile = "QZHELP 1\r\n"
                             "Titel: Beispiel - Hilfe\r\n"
                             "\r\n"
                             "= Überblick\r\n"
                             "Erste Zeile des Absatzes\r\n"
                             "  geht hier weiter.\r\n"
                             "\r\n"
                             "Zweiter Absatz.\r\n"
                             "- Punkt eins\r\n"
                             "  mit Fortsetzung\r\n"
                             "- Punkt zwei\r\n"
                             "\r\n"
                             "  Zeile A   1\r\n"
                             "  Zeile B   2\r\n"
                             "\r\n"
                             "\r\n"
                             "= Leer\r\n"
                             "= Letztes\tThema\r\n"
                             "Ohne Zeilenende am Schluss"_cp1252;

TEST(HelpFileTest, ReadsTopicsParagraphsAndWindowTitle) {
    const auto result = parseHelpFile(goodFile);
    // Stops here on failure, as the lines below index into the topics.
    ASSERT_TRUE(result.ok()) << "line " << result.line;
    EXPECT_EQ(result.file.windowTitle, "Beispiel - Hilfe");
    ASSERT_EQ(result.file.topics.size(), 3u);

    const auto& first = result.file.topics[0];
    EXPECT_EQ(first.title, "Überblick"_cp1252);
    // A line that starts with a blank inside a running paragraph starts a table row instead.
    const std::vector<HelpParagraph> expected = {
        {P::Text, "Erste Zeile des Absatzes", false}, {P::Verbatim, "  geht hier weiter.", false},
        {P::Text, "Zweiter Absatz.", true},           {P::Item, "- Punkt eins", false},
        {P::Verbatim, "  mit Fortsetzung", false},    {P::Item, "- Punkt zwei", false},
        {P::Verbatim, "  Zeile A   1", true},         {P::Verbatim, "  Zeile B   2", false},
    };
    EXPECT_EQ(first.paragraphs, expected);

    // A title directly followed by the next title still makes a topic, with no paragraphs.
    EXPECT_EQ(result.file.topics[1].title, "Leer");
    EXPECT_TRUE(result.file.topics[1].paragraphs.empty());
    // The file has a tab between the two words; the reader turns it into a blank.
    EXPECT_EQ(result.file.topics[2].title, "Letztes Thema");
    ASSERT_EQ(result.file.topics[2].paragraphs.size(), 1u);
    EXPECT_EQ(result.file.topics[2].paragraphs[0].text, "Ohne Zeilenende am Schluss");
}

TEST(HelpFileTest, JoinsTheLinesOfAParagraphAndOfAnItem) {
    // The blanks after "zwei" and the plain line "vier" matter: trailing blanks go before lines
    // are joined, and an item takes up further lines just as running text does.
    const auto result = parseHelpFile("QZHELP 1\n= T\nein\nzwei  \n- drei\nvier\n");
    ASSERT_TRUE(result.ok());
    const std::vector<HelpParagraph> expected = {
        {P::Text, "ein zwei", false},
        {P::Item, "- drei vier", false},
    };
    EXPECT_EQ(result.file.topics[0].paragraphs, expected);
}

// Dropping every CR from the sample must change neither titles nor paragraphs, gap marks included.
TEST(HelpFileTest, LfAndCrLfFilesReadAlike) {
    std::string lfOnly;
    for (char c : goodFile)
        if (c != '\r')
            lfOnly += c;
    const auto crlf = parseHelpFile(goodFile);
    const auto lf = parseHelpFile(lfOnly);
    ASSERT_TRUE(lf.ok());
    ASSERT_EQ(lf.file.topics.size(), crlf.file.topics.size());
    for (std::size_t i = 0; i < lf.file.topics.size(); ++i) {
        EXPECT_EQ(lf.file.topics[i].title, crlf.file.topics[i].title);
        EXPECT_EQ(lf.file.topics[i].paragraphs, crlf.file.topics[i].paragraphs);
    }
}

TEST(HelpFileTest, KeepsAVeryLongLineWhole) {
    // Far longer than any laid-out line: the reader sets no limit of its own on line length and
    // leaves wrapping to the layout.
    const std::string longLine(20000, 'x');
    const auto result = parseHelpFile("QZHELP 1\n= T\n" + longLine + "\n");
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.file.topics[0].paragraphs[0].text, longLine);
}

TEST(HelpFileTest, FindsTopicsByExactTitle) {
    const auto result = parseHelpFile(goodFile);
    ASSERT_NE(findTopic(result.file, "Leer"), nullptr);
    EXPECT_EQ(findTopic(result.file, "Leer")->title, "Leer");
    // Upper and lower case count as different, and an empty title finds nothing.
    EXPECT_EQ(findTopic(result.file, "leer"), nullptr);
    EXPECT_EQ(findTopic(result.file, ""), nullptr);
}

std::string topics(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += "= Thema " + std::to_string(i) + "\nText.\n";
    return text;
}

struct BadFileCase {
    const char* what;
    std::string bytes;
    HelpFileProblem problem;
    // The line the reader must name, from 1; 0 where the problem concerns the whole file.
    std::size_t line;
};

class HelpFileRefusalTest : public testing::TestWithParam<BadFileCase> {};

TEST_P(HelpFileRefusalTest, RefusesWithProblemAndLine) {
    const auto& c = GetParam();
    const auto result = parseHelpFile(c.bytes);
    EXPECT_EQ(result.problem, c.problem) << c.what;
    EXPECT_EQ(result.line, c.line) << c.what;
    EXPECT_FALSE(result.ok()) << c.what;
    EXPECT_TRUE(result.file.topics.empty()) << c.what;
    EXPECT_TRUE(result.file.windowTitle.empty()) << c.what;
}

// Built by count, because a NUL inside a plain literal would end the text when it becomes a
// std::string.
const std::string nulByte(1, '\0');

INSTANTIATE_TEST_SUITE_P(
    Cases, HelpFileRefusalTest,
    testing::Values(
        BadFileCase{"empty file", "", HelpFileProblem::NotAHelpFile, 1},
        BadFileCase{"no magic line", "= T\nText\n", HelpFileProblem::NotAHelpFile, 1},
        BadFileCase{"magic with other version", "QZHELP 2\n= T\n", HelpFileProblem::NotAHelpFile,
                    1},
        BadFileCase{"UTF-8 byte order mark", "\xEF\xBB\xBFQZHELP 1\n= T\n",
                    HelpFileProblem::NotAHelpFile, 1},
        BadFileCase{"binary first line", "MZ\x90" + nulByte + "\x03", HelpFileProblem::NotAHelpFile,
                    1},
        BadFileCase{"only the magic line", "QZHELP 1\r\n", HelpFileProblem::NoTopics, 0},
        BadFileCase{"NUL byte in a topic", "QZHELP 1\n= T\nab" + nulByte + "c\n",
                    HelpFileProblem::BadCharacter, 3},
        BadFileCase{"lone CR", "QZHELP 1\n= T\nab\rcd\n", HelpFileProblem::BadCharacter, 3},
        BadFileCase{"escape character", "QZHELP 1\n= T\n\x1B[2J\n", HelpFileProblem::BadCharacter,
                    3},
        BadFileCase{"text before the first topic", "QZHELP 1\nHallo\n= T\n",
                    HelpFileProblem::TextBeforeFirstTopic, 2},
        BadFileCase{"two window titles", "QZHELP 1\nTitel: A\nTitel: B\n= T\n",
                    HelpFileProblem::TextBeforeFirstTopic, 3},
        BadFileCase{"empty window title", "QZHELP 1\nTitel:   \n= T\n", HelpFileProblem::BadTitle,
                    2},
        BadFileCase{"empty topic title", "QZHELP 1\n= A\n=   \n", HelpFileProblem::BadTitle, 3},
        BadFileCase{"topic title too long",
                    "QZHELP 1\n= " + std::string(maxTopicTitleLength + 1, 'T') + "\n",
                    HelpFileProblem::BadTitle, 2},
        BadFileCase{"duplicate topic", "QZHELP 1\n= A\nx\n= B\n= A\n",
                    HelpFileProblem::DuplicateTitle, 5},
        BadFileCase{"too many topics", "QZHELP 1\n" + topics(maxTopicCount + 1),
                    HelpFileProblem::TooManyTopics, 2 + 2 * maxTopicCount},
        BadFileCase{"over the size limit", "QZHELP 1\n= T\n" + std::string(maxHelpFileBytes, 'x'),
                    HelpFileProblem::TooLarge, 0}),
    [](const auto& info) {
        // GoogleTest allows just letters, digits and underscores in these names, and they must
        // differ from each other: "lone CR" becomes "lone_CR". The cast is needed because isalnum
        // is undefined for negative values.
        std::string name;
        for (const char* p = info.param.what; *p != '\0'; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(HelpFileTest, AcceptsTheLimitsThemselves) {
    // All limits are met at once: 23 numbered topics and one with a title of full length make 24,
    // and the filling brings the file to its greatest size.
    std::string atLimit = "QZHELP 1\n" + topics(maxTopicCount - 1) + "= " +
                          std::string(maxTopicTitleLength, 'T') + "\n";
    // The filling follows the last title line and so becomes that topic's single paragraph.
    atLimit += std::string(maxHelpFileBytes - atLimit.size(), 'x');
    ASSERT_EQ(atLimit.size(), maxHelpFileBytes);
    const auto result = parseHelpFile(atLimit);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.file.topics.size(), maxTopicCount);
}

// Pseudo-random bytes after a valid start: the reader refuses or accepts, and never crashes.
TEST(HelpFileTest, SurvivesGarbage) {
    // A fixed start value gives the same bytes on every run, so a failure can be repeated. The
    // state is not reset between rounds, so the rounds go on through the sequence.
    std::uint32_t state = 12345;
    for (int round = 0; round < 200; ++round) {
        std::string bytes = "QZHELP 1\n= T\n";
        for (int i = 0; i < 2000; ++i) {
            // Unsigned arithmetic wraps at 32 bits by definition. The top byte is used because the
            // low bits of such a generator repeat after short cycles.
            state = state * 1664525u + 1013904223u;
            bytes += static_cast<char>(state >> 24);
        }
        const auto result = parseHelpFile(bytes);
        // 30 of the 256 byte values are control characters to the reader, so 2000 bytes hold many.
        // The magic line is intact, so the problem is not NotAHelpFile.
        EXPECT_EQ(result.problem, HelpFileProblem::BadCharacter);
    }
}

} // namespace
} // namespace toolkit::help
