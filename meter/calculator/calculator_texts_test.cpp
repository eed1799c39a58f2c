#include "charset/cp1252_literal.h"
#include "meter/calculator/calculator_texts.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos;
         from = at + separator.size())
        parts.push_back(text.substr(from, at - from));
    parts.push_back(text.substr(from));
    return parts;
}

TEST(CalculatorTexts, RowNameIsTheDayAndItsAmounts) {
    const WeekPrices prices = weekPrices(TariffArea::City, 10);
    const std::vector<std::string> cells = split(gridRowName(prices, 6), "\t");
    ASSERT_EQ(cells.size(), 25u);
    EXPECT_EQ(cells[0], "So");
    EXPECT_EQ(cells[1], "DM 0.36");
    EXPECT_EQ(cells[13], "DM 0.60");
}

// City for ten minutes: 2.5 units at night on every day, 6.7 units on workdays 9 to 18 Uhr.
TEST(CalculatorTexts, SentencesNameTheDaysTogetherAndTheHoursAsRuns) {
    const WeekPrices prices = weekPrices(TariffArea::City, 10);
    EXPECT_EQ(cheapestSentence(prices),
              "Am günstigsten: DM 0.36 bei Beginn Mo–So 0–4 und 21–23 Uhr."_cp1252);
    EXPECT_EQ(dearestSentence(prices), "Am teuersten: DM 0.84 bei Beginn Mo–Fr 9–17 Uhr."_cp1252);
    // Ten hours Fern from 19 Uhr: the nights into Saturday and Sunday pay the weekend's dearer
    // rate from 2 to 5 Uhr, so Friday and Saturday drop out, and Sunday into Monday stays in.
    EXPECT_EQ(cheapestSentence(weekPrices(TariffArea::Fern, 600)),
              "Am günstigsten: DM 140.52 bei Beginn Mo–Do 19–21 Uhr; So 19–21 Uhr."_cp1252);
}

TEST(CalculatorTexts, SingleHoursStandAlone) {
    WeekPrices prices;
    prices.cheapest = 12;
    prices.dearest = 99;
    for (auto& day : prices.cells)
        day.fill(50);
    prices.cells[2][7] = 12;
    prices.cells[2][9] = 12;
    prices.cells[2][10] = 12;
    prices.cells[6][23] = 99;
    EXPECT_EQ(cheapestSentence(prices),
              "Am günstigsten: DM 0.12 bei Beginn Mi 7 und 9–10 Uhr."_cp1252);
    EXPECT_EQ(dearestSentence(prices), "Am teuersten: DM 0.99 bei Beginn So 23 Uhr.");
}

TEST(CalculatorTexts, ClipboardHoldsTitleHeadingDaysAndWords) {
    const WeekPrices prices = weekPrices(TariffArea::Region50, 1);
    const std::string text = calculatorClipboardText(prices);
    const std::vector<std::string> lines = split(text, "\r\n");
    ASSERT_EQ(lines.size(), 13u); // the last line ends too
    EXPECT_EQ(lines[0], "Tarifrechner: Region 50, 1 Minute");
    const std::vector<std::string> heading = split(lines[1], "\t");
    ASSERT_EQ(heading.size(), 25u);
    EXPECT_EQ(heading[1], "0 Uhr");
    EXPECT_EQ(heading[24], "23 Uhr");
    for (int row = 0; row < weekDayCount; ++row) {
        const std::vector<std::string> cells = split(lines[2 + row], "\t");
        ASSERT_EQ(cells.size(), 25u);
        EXPECT_EQ(cells[0], weekDayAbbreviation(row));
    }
    EXPECT_EQ(split(lines[2], "\t")[1], "0,24"); // one whole unit and the first
    EXPECT_EQ(lines[9], cheapestSentence(prices));
    EXPECT_EQ(lines[10], dearestSentence(prices));
    EXPECT_EQ(lines[11], holidayNote);
    EXPECT_EQ(lines[12], "");
    EXPECT_EQ(split(calculatorClipboardText(weekPrices(TariffArea::Fern, 600)), "\r\n")[0],
              "Tarifrechner: Fern, 600 Minuten");
}

TEST(CalculatorTexts, CallMinutesFromOneToSixHundred) {
    const struct {
        const char* text;
        std::optional<int> minutes;
    } cases[] = {{"1", 1},
                 {"600", 600},
                 {" 10 ", 10},
                 {"010", 10},
                 {"0", std::nullopt},
                 {"601", std::nullopt},
                 {"", std::nullopt},
                 {"  ", std::nullopt},
                 {"1,5", std::nullopt},
                 {"-5", std::nullopt},
                 {"abc", std::nullopt},
                 {"1000", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(readCallMinutes(c.text), c.minutes) << '"' << c.text << '"';
}

} // namespace
