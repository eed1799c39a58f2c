// Checks the built help file qzhelp.hlp: its encoding, its topics, and that its tariff tables
// are the meter's own.
#include "charset/cp1252_literal.h"
#include "meter/calllist/call_list_reader.h"
#include "meter/tariff/tariff.h"
#include "toolkit/help/help_file.h"
#include "toolkit/help/help_layout.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using toolkit::help::HelpParseResult;
using toolkit::help::HelpTopic;
using toolkit::help::ParagraphKind;

// Binary mode keeps the CR LF pairs that text mode on Windows would turn into LF. A file that
// cannot be opened gives an empty string, which the encoding test reports as not built.
std::string builtHelpFile() {
    std::ifstream in(PLAUDRIX_HELP_FILE_PATH, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Parsed on the first call and then shared by the tests, so a test must not depend on changing it.
const HelpParseResult& parsedHelpFile() {
    static const HelpParseResult parsed = toolkit::help::parseHelpFile(builtHelpFile());
    return parsed;
}

// An ASSERT cannot be used in a function that returns a value. A missing title is therefore
// recorded as a failure and answered with an empty topic, so callers need no null check.
const HelpTopic& topic(const char* title) {
    static const HelpTopic none;
    const auto* found = toolkit::help::findTopic(parsedHelpFile().file, title);
    EXPECT_NE(found, nullptr) << title;
    return found != nullptr ? *found : none;
}

// Joins the words with single blanks: "Stufe   3 " becomes "Stufe 3". Line breaks inside a
// paragraph vanish too, so a phrase is found wherever the source text wraps.
std::string collapsed(const std::string& text) {
    std::istringstream words(text);
    std::string word;
    std::string result;
    while (words >> word)
        result += (result.empty() ? "" : " ") + word;
    return result;
}

// The line feed after each paragraph keeps a phrase from matching across two of them.
std::string allText(const HelpTopic& t) {
    std::string text;
    for (const auto& paragraph : t.paragraphs)
        text += collapsed(paragraph.text) + "\n";
    return text;
}

// Verbatim paragraphs are the table rows. Collapsing them lets the tests compare the values
// without the blanks that align the columns.
std::vector<std::string> tableRows(const HelpTopic& t) {
    std::vector<std::string> rows;
    for (const auto& paragraph : t.paragraphs)
        if (paragraph.kind == ParagraphKind::Verbatim)
            rows.push_back(collapsed(paragraph.text));
    return rows;
}

// A unit length as the help writes it: German decimal comma, no needless decimals.
std::string germanSeconds(double seconds) {
    // %g drops trailing zeros, so 12.0 gives "12" and 2.5 gives "2,5" once the point is replaced.
    // It writes at most six significant digits, which fit the buffer even with sign and exponent.
    char text[16];
    std::snprintf(text, sizeof text, "%g", seconds);
    std::string result = text;
    for (auto& c : result)
        c = c == '.' ? ',' : c;
    return result;
}

TEST(HelpContentTest, IsWindows1252WithCrLf) {
    const auto bytes = builtHelpFile();
    // Without this stop an empty file would pass the loop below unnoticed.
    ASSERT_FALSE(bytes.empty()) << "not built: " << PLAUDRIX_HELP_FILE_PATH;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            // The test of i comes first so that a line feed as the very first byte is not looked
            // up at index -1.
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        }
    }
    EXPECT_NE(bytes.find("= Überblick\r\n"_cp1252), std::string::npos);
    // 0xC3 is the lead byte of the German umlauts and ß in UTF-8. In Windows-1252 it is a letter
    // that German does not use, so finding it means text was not converted.
    EXPECT_EQ(bytes.find('\xC3'), std::string::npos) << "UTF-8 left in the file";
}

TEST(HelpContentTest, HasEveryTopicInOrder) {
    const auto& parsed = parsedHelpFile();
    ASSERT_TRUE(parsed.ok()) << "problem " << static_cast<int>(parsed.problem) << " at line "
                             << parsed.line;
    EXPECT_EQ(parsed.file.windowTitle, "Plaudrix 1997 - Hilfe");
    const std::vector<std::string> expected = {
        "Überblick"_cp1252,
        "Ein Gespräch messen"_cp1252,
        "Tagesarten und Feiertage",
        "Die vier Tarifbereiche",
        "Die Tariftabellen",
        "Gesprächsliste"_cp1252,
        "Die Datei der Gesprächsliste"_cp1252,
        "Die Liste in einer Tabellenkalkulation",
        "Übersicht"_cp1252,
        "Nächste Einheit und Warnton"_cp1252,
        "Kostengrenze",
        "Tarifrechner",
        "Menü und Tasten"_cp1252,
        "Installation",
    };
    std::vector<std::string> titles;
    for (const auto& t : parsed.file.topics) {
        titles.push_back(t.title);
        EXPECT_FALSE(t.paragraphs.empty()) << t.title;
    }
    EXPECT_EQ(titles, expected);
}

TEST(HelpContentTest, TableRowsFitTheViewerUnwrapped) {
    for (const auto& t : parsedHelpFile().file.topics) {
        for (const auto& paragraph : t.paragraphs) {
            if (paragraph.kind == ParagraphKind::Verbatim) {
                // Measured on the raw text, since the blanks between columns take up width as
                // well. In Windows-1252 one byte is one character, so the size is the number of
                // columns.
                EXPECT_LE(paragraph.text.size(), toolkit::help::viewerColumns) << paragraph.text;
            }
        }
        // Once laid out, a topic may fill at most two pages of the viewer.
        EXPECT_LE(toolkit::help::layoutTopic(t, toolkit::help::viewerColumns).size(),
                  2 * toolkit::help::viewerLinesPerPage)
            << t.title;
    }
}

TEST(HelpContentTest, TariffTablesAreTheMetersOwn) {
    const auto& tables = topic("Die Tariftabellen");
    const auto rows = tableRows(tables);
    auto hasRow = [&rows](const std::string& row) {
        return std::find(rows.begin(), rows.end(), row) != rows.end();
    };
    int startHour = 0;
    for (int i = 1; i <= bandCount; ++i) {
        const auto b = tariff1997.band(i);
        const std::string row = std::to_string(startHour) + " bis " + std::to_string(b.endHour()) +
                                " Uhr Stufe " + std::to_string(timeTariff(b, DayType::Workday)) +
                                " Stufe " + std::to_string(timeTariff(b, DayType::Weekend));
        EXPECT_TRUE(hasRow(row)) << row;
        startHour = b.endHour();
    }
    for (int t = 1; t <= timeTariffCount; ++t) {
        std::string row = std::to_string(t);
        for (int a = 1; a <= areaCount; ++a)
            row += " " + germanSeconds(tariff1997.unitLength(t, areaAt(a - 1)));
        EXPECT_TRUE(hasRow(row)) << row;
    }
    EXPECT_EQ(rows.size(), 2u + bandCount + timeTariffCount) << "a row too many or too few";
    EXPECT_NE(
        allText(tables).find(std::to_string(tariff1997.unitPrice().pfennigPerUnit) + " Pfennig"),
        std::string::npos);
}

// The help is written as the program's messages are: daß, muß, mißt, paßt, and "Tagesart".
TEST(HelpContentTest, KeepsTheSpellingOfTheMessages) {
    // These are searched as parts of words, so "Tagestyp" also finds "Tagestypen". The blank after
    // "muss" keeps longer words that begin with it from matching.
    const char* later[] = {"dass", "muss ", "misst", "passt", "lässt"_cp1252, "Tagestyp"};
    for (const auto& t : parsedHelpFile().file.topics)
        for (const char* word : later)
            EXPECT_EQ(allText(t).find(word), std::string::npos) << t.title << ": " << word;
}

// A topic's title and a piece of text that must stand in that topic.
struct Phrase {
    const char* topic;
    const char* text;
};

TEST(HelpContentTest, TopicsNameWhatTheMeterShows) {
    const Phrase phrases[] = {
        {"Ein Gespräch messen"_cp1252, "\"Startdatum :\""},
        {"Ein Gespräch messen"_cp1252, "\"Plaudrix\u00A0 DM 0.12\""_cp1252},
        {"Ein Gespräch messen"_cp1252, "\"Plaudrix 1997\""},
        {"Tagesarten und Feiertage", "\"Samstag/Sonntag/Feiertag\""},
        {"Tagesarten und Feiertage", "bis Sie das nächste Mal Start drücken"_cp1252},
        {"Die vier Tarifbereiche", "Region 200"},
        {"Menü und Tasten"_cp1252, "\"Öffnen...\" (F2)"_cp1252},
        {"Menü und Tasten"_cp1252, "\"Speichern\" (F3)"},
        {"Menü und Tasten"_cp1252, "\"Beenden\""},
        {"Menü und Tasten"_cp1252, "\"Hilfe...\" (F1)"},
        {"Menü und Tasten"_cp1252, "\"Info über...\""_cp1252},
        {"Gesprächsliste"_cp1252, "Pos1 und Ende"},
        {"Nächste Einheit und Warnton"_cp1252, "\"Nächste Einheit :\""_cp1252},
        {"Nächste Einheit und Warnton"_cp1252, "\"Warnton vor jeder Einheit\""},
        {"Kostengrenze", "\"Warnen ab DM:\""},
        {"Kostengrenze", "\"Kostengrenze erreicht\""},
        {"Die Liste in einer Tabellenkalkulation", "\"Betrag in DM\""},
        {"Installation", "INSTALL.EXE"},
        {"Installation", "c:\\plaudrix"},
        {"Installation", "QZhelp.hl_ wird zu QZhelp.hlp"},
        {"Installation", "Plaudrix.ex_ wird zu Plaudrix.exe"},
        {"Installation", "file_id.diz bleibt file_id.diz"},
    };
    for (const auto& phrase : phrases) {
        EXPECT_NE(allText(topic(phrase.topic)).find(phrase.text), std::string::npos)
            << phrase.topic << ": " << phrase.text;
    }
}

// The reader's rule for two-digit years, as the topic on spreadsheets states it.
TEST(HelpContentTest, StatesTheRuleForTwoDigitYearsAsTheReaderHasIt) {
    const std::string first = std::to_string(firstTwoDigitYearOf1900s);
    // The last year of the 2000s is one below the boundary: 80 gives "80 bis 99 gelten als 1980
    // bis 1999, 00 bis 79 als 2000 bis 2079." Both numbers are printed without leading zeros, so
    // the sentence needs a boundary from 11 to 99.
    const std::string last = std::to_string(firstTwoDigitYearOf1900s - 1);
    const std::string rule = first + " bis 99 gelten als 19" + first + " bis 1999, 00 bis " + last +
                             " als 2000 bis 20" + last + ".";
    EXPECT_NE(allText(topic("Die Liste in einer Tabellenkalkulation")).find(rule),
              std::string::npos)
        << rule;
}

} // namespace

// The topic on the call list's file names every column of the header, and its example row (two
// table rows, to fit the viewer) is a row the reader takes, with its duration.
TEST(HelpContentTest, TheListTopicNamesEveryColumnAndItsExampleRowReads) {
    const HelpTopic& list = topic("Die Datei der Gesprächsliste"_cp1252);
    std::stringstream names{std::string(callListHeader)};
    for (std::string name; std::getline(names, name, ';');)
        EXPECT_NE(allText(list).find(name), std::string::npos) << name;
    const std::vector<std::string> rows = tableRows(list);
    ASSERT_EQ(rows.size(), 2u);
    CallListReading reading =
        readCallList(std::string(callListHeader) + "\r\n" + rows[0] + rows[1]);
    ASSERT_TRUE(reading.ok()) << describeFault(reading);
    EXPECT_EQ(reading.records.at(0).durationSeconds, 7 * 60 + 33);
}
