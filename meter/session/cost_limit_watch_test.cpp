#include "meter/session/cost_limit_watch.h"

#include <gtest/gtest.h>

namespace {

TEST(CostLimitWatch, FiresOnceWhenTheAmountFirstReachesTheLimit) {
    CostLimitWatch watch;
    watch.setLimit(36);
    watch.callStarted();
    EXPECT_FALSE(watch.reachedNow(12));
    EXPECT_FALSE(watch.reachedNow(24));
    EXPECT_TRUE(watch.reachedNow(36));
    EXPECT_FALSE(watch.reachedNow(36));
    EXPECT_FALSE(watch.reachedNow(48));
}

TEST(CostLimitWatch, AnAmountBeyondTheLimitReachesIt) {
    CostLimitWatch watch;
    watch.setLimit(30);
    watch.callStarted();
    EXPECT_FALSE(watch.reachedNow(24));
    EXPECT_TRUE(watch.reachedNow(36));
}

TEST(CostLimitWatch, EachCallReachesItOnceAgain) {
    CostLimitWatch watch;
    watch.setLimit(12);
    watch.callStarted();
    EXPECT_TRUE(watch.reachedNow(12));
    watch.callStarted();
    EXPECT_TRUE(watch.reachedNow(12));
}

TEST(CostLimitWatch, WithoutALimitNothingIsReached) {
    CostLimitWatch watch;
    watch.callStarted();
    EXPECT_FALSE(watch.reachedNow(1'000'000));
    watch.setLimit(12);
    watch.setLimit(std::nullopt);
    EXPECT_FALSE(watch.reachedNow(1'000'000));
}

TEST(CostLimitWatch, ANewLimitDuringACallMayBeReachedAgain) {
    CostLimitWatch watch;
    watch.setLimit(12);
    watch.callStarted();
    EXPECT_TRUE(watch.reachedNow(24));
    watch.setLimit(48);
    EXPECT_FALSE(watch.reachedNow(36));
    EXPECT_TRUE(watch.reachedNow(48));
}

} // namespace
