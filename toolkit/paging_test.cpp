/*
 * Checks the page arithmetic and the position that Paging keeps, above all at the edges: no lines,
 * a partly filled last page, and a list that grows or shrinks.
 */
#include "toolkit/paging.h"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

TEST(PageTest, CutsLinesIntoPages) {
    EXPECT_EQ(pageCount(0, 10), 1u);
    EXPECT_EQ(pageCount(10, 10), 1u);
    // One line over a full page opens another: (11 + 9) / 10 gives 2.
    EXPECT_EQ(pageCount(11, 10), 2u);
    EXPECT_EQ(pageRange(25, 10, 0).first, 0u);
    EXPECT_EQ(pageRange(25, 10, 0).count, 10u);
    EXPECT_EQ(pageRange(25, 10, 2).first, 20u);
    EXPECT_EQ(pageRange(25, 10, 2).count, 5u);
    EXPECT_EQ(pageRange(25, 10, 3).count, 0u);
}

// Turning from one end to the other stops at the first and the last page, and the lines
// shown follow the page.
TEST(PagingTest, TurnsWithinThePagesOfTheList) {
    Paging pages(10, 25);
    EXPECT_EQ(pages.pageCount(), 3u);
    EXPECT_EQ(pages.page(), 0u);
    EXPECT_FALSE(pages.hasPreviousPage());
    EXPECT_EQ(pages.previousPage(), 0u);
    EXPECT_TRUE(pages.hasNextPage());
    EXPECT_EQ(pages.nextPage(), 1u);

    ASSERT_TRUE(pages.turnTo(pages.lastPage()));
    EXPECT_EQ(pages.page(), 2u);
    EXPECT_EQ(pages.lines().first, 20u);
    EXPECT_EQ(pages.lines().count, 5u);
    EXPECT_FALSE(pages.hasNextPage());
    EXPECT_EQ(pages.nextPage(), 2u);
    EXPECT_TRUE(pages.hasPreviousPage());
    EXPECT_EQ(pages.previousPage(), 1u);

    // 25 lines at 10 a page make pages 0 to 2, so 3 is the first one refused.
    EXPECT_FALSE(pages.turnTo(3));
    EXPECT_EQ(pages.page(), 2u) << "a page the list does not have leaves the page shown";
}

TEST(PagingTest, AnEmptyListIsOnePageWithoutLines) {
    Paging pages(16);
    EXPECT_EQ(pages.pageCount(), 1u);
    EXPECT_EQ(pages.lines().count, 0u);
    EXPECT_FALSE(pages.hasPreviousPage());
    EXPECT_FALSE(pages.hasNextPage());
    EXPECT_EQ(pages.nextPage(), 0u);
}

TEST(PagingTest, APageOutsideAShorterListBecomesItsLastPage) {
    Paging pages(16, 64);
    ASSERT_TRUE(pages.turnTo(2));
    pages.setLineCount(65);
    EXPECT_EQ(pages.page(), 2u) << "a longer list keeps the page shown";
    // 20 lines at 16 a page fill 2 pages, so page 2 gives way to page 1, which holds the last 4
    // lines.
    pages.setLineCount(20);
    EXPECT_EQ(pages.page(), 1u);
    EXPECT_EQ(pages.lines().first, 16u);
    EXPECT_EQ(pages.lines().count, 4u);
    pages.setLineCount(0);
    EXPECT_EQ(pages.page(), 0u);
}

} // namespace
} // namespace toolkit
