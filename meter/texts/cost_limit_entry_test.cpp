#include "meter/texts/cost_limit_entry.h"

#include <gtest/gtest.h>

namespace {

using Kind = CostLimitEntry::Kind;

TEST(ParseCostLimit, AcceptsCommaPointAndWholeMarks) {
    struct Case {
        const char* text;
        Pfennig limit;
    };
    const Case cases[] = {
        {"5,00", 500},   {"5.00", 500},         {"5", 500},    {"0,05", 5}, {"2,5", 250},
        {" 7,20 ", 720}, {"99999,99", 9999999}, {"012", 1200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseCostLimit(c.text), (CostLimitEntry{Kind::Limit, c.limit})) << c.text;
}

TEST(ParseCostLimit, EmptyAndZeroSwitchItOff) {
    for (const char* text : {"", "   ", "0", "0,00", "0.0", "000"})
        EXPECT_EQ(parseCostLimit(text).kind, Kind::Off) << '"' << text << '"';
}

TEST(ParseCostLimit, RefusesWhatIsNoAmount) {
    for (const char* text : {"abc", "-5", "+5", "5,", ",50", "5,005", "5,0,0", "5 00", "1.000,00",
                             "DM 5", "5 DM", "100000", "5e2", "5,-",
                             // More digits than any number holds.
                             "123456789012345678901234567890"})
        EXPECT_EQ(parseCostLimit(text).kind, Kind::Invalid) << text;
}

TEST(CostLimitTexts, TheEntryShowsTheLimitAndTheLineNamesIt) {
    EXPECT_EQ(costLimitEntryText(500).view(), "5,00");
    EXPECT_EQ(costLimitEntryText(5).view(), "0,05");
    EXPECT_EQ(costLimitEntryText(std::nullopt).view(), "");
    EXPECT_EQ(costLimitLine(1250).view(), "Kostengrenze: DM 12.50");
    EXPECT_EQ(costLimitLine(std::nullopt).view(), "Kostengrenze: keine");
    // What the entry shows reads back as the same limit.
    for (Pfennig limit : {Pfennig{5}, Pfennig{500}, Pfennig{9999999}})
        EXPECT_EQ(parseCostLimit(costLimitEntryText(limit).view()).limit, limit);
}

} // namespace
