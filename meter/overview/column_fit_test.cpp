#include "meter/overview/column_fit.h"

#include <gtest/gtest.h>

namespace {

TEST(ColumnFit, ColumnsMakeRoomForTheirWidestTextWithinTheTable) {
    struct Case {
        const char* name;
        std::vector<int> widest;
        std::vector<int> lefts;
        bool fits;
    };
    const std::vector<int> designed = {0, 50, 125, 200};
    const Case cases[] = {
        {"everything fits as designed", {10, 60, 40, 50}, {0, 50, 125, 200}, true},
        // "70128:05:01" in the second column pushes the third along.
        {"a long duration", {10, 90, 40, 50}, {0, 50, 148, 200}, true},
        {"pushed to the end, then taken back left", {10, 60, 40, 90}, {0, 44, 112, 160}, true},
        {"wider than the table", {40, 90, 80, 80}, {0, 48, 146, 234}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<int> lefts = fitColumns(designed, c.widest, 8, 250);
        EXPECT_EQ(lefts, c.lefts);
        EXPECT_EQ(columnsFit(lefts, c.widest, 8, 250), c.fits);
        for (std::size_t i = 1; i < lefts.size(); ++i)
            EXPECT_GE(lefts[i], lefts[i - 1] + c.widest[i - 1] + 8) << "never overlapping";
    }
}

} // namespace
