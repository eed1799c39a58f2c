#include "charset/cp1252_literal.h"
#include "meter/overview/overview_test_calls.h"
#include "meter/overview/overview_texts.h"

#include <gtest/gtest.h>
#include <sstream>
#include <vector>

namespace {

using overviewtest::call;

// Empty rows are kept, since the clipboard text has one before the month. After the last CRLF
// `start` equals the text's size; anything left over fails the check and isn't returned as a row.
std::vector<std::string> rowsOf(const std::string& text) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        rows.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "every row ends with CRLF";
    return rows;
}

TEST(OverviewTexts, DurationsAmountsAndDifferences) {
    EXPECT_EQ(durationText(0), "0:00:00");
    EXPECT_EQ(durationText(453), "0:07:33");
    EXPECT_EQ(durationText(90061), "25:01:01");
    EXPECT_EQ(durationText(1000 * 3600 + 59), "1000:00:59");
    EXPECT_EQ(amountText(14760), "147,60");
    EXPECT_EQ(amountText(0), "0,00");
    EXPECT_EQ(signedCountText(12), "+12");
    EXPECT_EQ(signedCountText(0), "0");
    EXPECT_EQ(signedCountText(-3), "-3");
}

// The screen shows amounts as the meter does, with a point; the clipboard keeps the comma.
TEST(OverviewTexts, TheScreenShowsAmountsAsTheMeterDoes) {
    EXPECT_EQ(screenAmountText(12), "DM 0.12");
    EXPECT_EQ(screenAmountText(293520), "DM 2935.20");
    EXPECT_EQ(signedScreenAmountText(144), "DM +1.44");
    EXPECT_EQ(signedScreenAmountText(-36), "DM -0.36");
    EXPECT_EQ(signedScreenAmountText(0), "DM 0.00");
    EXPECT_EQ(screenSumTexts({2, 453, 4, 48}),
              (std::array<std::string, sumColumnCount>{"2", "0:07:33", "4", "DM 0.48"}));
    EXPECT_EQ(sumTexts({2, 453, 4, 48})[3], "0,48");
}

TEST(OverviewTexts, TheSevenBandsAsHours) {
    const char* wanted[] = {"0–2 Uhr"_cp1252,  "2–5 Uhr"_cp1252,   "5–9 Uhr"_cp1252,
                            "9–12 Uhr"_cp1252, "12–18 Uhr"_cp1252, "18–21 Uhr"_cp1252,
                            "21–24 Uhr"_cp1252};
    // Each expected start is the previous band's end, so one shifted band would break two labels.
    for (int band = 1; band <= 7; ++band)
        EXPECT_EQ(bandLabel(band), wanted[band - 1]) << band;
}

TEST(OverviewTexts, TheVerdictOfTheBillCheck) {
    EXPECT_EQ(billVerdict({{}, 60, 0, 0}), "Rechnung und Liste stimmen überein."_cp1252);
    EXPECT_EQ(billVerdict({{}, 63, 3, 36}),
              "Die Rechnung berechnet 3 Einheiten (DM 0.36) mehr als die Liste.");
    EXPECT_EQ(billVerdict({{}, 59, -1, -12}),
              "Die Rechnung berechnet 1 Einheit (DM 0.12) weniger als die Liste.");
}

TEST(OverviewTexts, ClipboardHoldsTheYearTableThenTheMonthCellByCell) {
    const CallOverview overview({
        call("06.01.1997 09:05:07", "06.01.1997 09:12:40", 4, TariffArea::City),
        call("10.01.1997 23:30:00", "11.01.1997 02:30:00", 181, TariffArea::Region50),
        call("01.05.1997 10:00:00", "01.05.1997 11:02:03", 1045, TariffArea::Fern),
    });
    const YearSums year = overview.year(1997);
    const std::vector<std::string> table = rowsOf(overviewClipboardText(overview, year, nullptr));
    ASSERT_EQ(table.size(), 14u);
    EXPECT_EQ(table[0],
              "1997\tGespräche\tDauer\tEinheiten\tDM\tCity\tRegion 50\tRegion 200\tFern"_cp1252);
    EXPECT_EQ(table[1], "Januar\t2\t3:07:33\t185\t22,20\t0,48\t21,72\t0,00\t0,00");
    EXPECT_EQ(table[3], "März\t0\t0:00:00\t0\t0,00\t0,00\t0,00\t0,00\t0,00"_cp1252);
    EXPECT_EQ(table[5], "Mai\t1\t1:02:03\t1045\t125,40\t0,00\t0,00\t0,00\t125,40");
    EXPECT_EQ(table[13], "Summe\t3\t4:09:36\t1230\t147,60\t0,48\t21,72\t0,00\t125,40");

    const MonthDetail january = overview.monthDetail(1997, 1);
    const std::vector<std::string> all = rowsOf(overviewClipboardText(overview, year, &january));
    const std::vector<std::string> wanted = {
        "",
        "Januar 1997",
        "Tarifbereich\tGespräche\tDauer\tEinheiten\tDM"_cp1252,
        "City\t1\t0:07:33\t4\t0,48",
        "Region 50\t1\t3:00:00\t181\t21,72",
        "Region 200\t0\t0:00:00\t0\t0,00",
        "Fern\t0\t0:00:00\t0\t0,00",
        "Tagesart\tGespräche\tDauer\tEinheiten\tDM"_cp1252,
        "Werktag\t2\t3:07:33\t185\t22,20",
        "Sa/So/Ft\t0\t0:00:00\t0\t0,00",
        "Beginn\tGespräche\tDauer\tEinheiten\tDM"_cp1252,
        "0–2 Uhr\t0\t0:00:00\t0\t0,00"_cp1252,
        "2–5 Uhr\t0\t0:00:00\t0\t0,00"_cp1252,
        "5–9 Uhr\t0\t0:00:00\t0\t0,00"_cp1252,
        "9–12 Uhr\t1\t0:07:33\t4\t0,48"_cp1252,
        "12–18 Uhr\t0\t0:00:00\t0\t0,00"_cp1252,
        "18–21 Uhr\t0\t0:00:00\t0\t0,00"_cp1252,
        "21–24 Uhr\t1\t3:00:00\t181\t21,72"_cp1252,
        "Die teuersten Gespräche\tUhrzeit\tDauer\tBereich\tDM"_cp1252,
        "10.01.1997\t23:30:00\t3:00:00\tRegion 50\t21,72",
        "06.01.1997\t09:05:07\t0:07:33\tCity\t0,48",
    };
    ASSERT_EQ(all.size(), 14u + wanted.size());
    for (std::size_t i = 0; i < wanted.size(); ++i)
        EXPECT_EQ(all[14 + i], wanted[i]) << i;
}

// A list without calls copies what the window shows: no year, and the sentence of the detail.
TEST(OverviewTexts, ClipboardOfAListWithoutCallsSaysSo) {
    const CallOverview empty(std::vector<CallRecord>{});
    const MonthDetail detail = empty.monthDetail(0, 12);
    const std::vector<std::string> rows =
        rowsOf(overviewClipboardText(empty, empty.year(0), &detail));
    ASSERT_EQ(rows.size(), 16u);
    EXPECT_EQ(rows[0], "Keine Gespräche\tGespräche\tDauer\tEinheiten\tDM\tCity\tRegion 50\tRegion "
                       "200\tFern"_cp1252);
    EXPECT_EQ(rows[13], "Summe\t0\t0:00:00\t0\t0,00\t0,00\t0,00\t0,00\t0,00");
    EXPECT_EQ(rows[14], "");
    EXPECT_EQ(rows[15], "Die Liste enthält noch keine Gespräche."_cp1252);
    EXPECT_EQ(yearTitle(empty, 0), "Keine Gespräche"_cp1252);
}

} // namespace
