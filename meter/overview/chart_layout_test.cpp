/*
 * Checks the chart's geometry against positions computed afresh in floating point from the same
 * sums. Rounded positions may differ by a pixel or two, but segments have to meet exactly and the
 * top tick has to lie on the plot's edge. Separate tests cover the choice of the axis step, a year
 * without calls and the change of screen scale.
 */
#include "meter/overview/chart_layout.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A year with these DM amounts per area (City, Region 50, Region 200, Fern) in some months.
YearSums yearWith(std::initializer_list<std::pair<int, std::array<std::int64_t, 4>>> months) {
    YearSums year;
    year.year = 1997;
    for (const auto& [month, areas] : months)
        for (std::size_t area = 0; area < 4; ++area) {
            year.months[month - 1u].byArea[area].pfennig = areas[area];
            year.months[month - 1u].all.pfennig += areas[area];
        }
    return year;
}

TEST(ChartLayout, RoundStepsOfTheAxis) {
    struct Row {
        std::int64_t largest, step;
    };
    // Most rows come in pairs around a limit: 50 is just reached by five steps of 10, while 51
    // needs steps of 20. An amount of 0 still gets the smallest step.
    for (const Row& r :
         {Row{0, 10}, Row{1, 10}, Row{50, 10}, Row{51, 20}, Row{100, 20}, Row{101, 50},
          Row{250, 50}, Row{251, 100}, Row{1000, 200}, Row{14760, 5000}, Row{25000, 5000},
          Row{25001, 10000}, Row{4'000'000, 1'000'000}})
        EXPECT_EQ(chartStep(r.largest), r.step) << r.largest;
}

TEST(ChartLayout, BarsStackTheAreasFromTheBottomWithinOnePixel) {
    // January's 6750 is the largest sum and sets the axis. July's 12 Pfennig are about 0.29 pixels
    // at scale 1.0 and round to no height, but about 0.58 at scale 2.0 and round to one pixel.
    const YearSums year = yearWith({{1, {1000, 2000, 500, 3250}},
                                    {2, {0, 0, 0, 0}},
                                    {7, {0, 0, 0, 12}},
                                    {12, {333, 333, 334, 0}}});
    for (double scale : {1.0, 1.25, 2.0}) {
        SCOPED_TRACE(scale);
        // The box starts away from 0,0, so a position that left out the box's origin would fail.
        const ChartBox box{10, 300, static_cast<int>(620 * scale), static_cast<int>(260 * scale)};
        const ChartLayout layout = layoutChart(year, box, scale);
        // Five steps of 1000 reach only 5000, so the step is 2000; four of them cover 6750.
        EXPECT_EQ(layout.stepPfennig, 2000);
        EXPECT_EQ(layout.axisTopPfennig, 8000);
        const int bottom = layout.plot.y + layout.plot.height;
        const double perPfennig = layout.plot.height / 8000.0;
        EXPECT_GE(layout.plot.x, box.x);
        // The last entry lies furthest right, so if its swatch fits the box, the swatches before
        // it do too.
        const ChartBox& lastSwatch = layout.legend[3].swatch;
        EXPECT_LE(lastSwatch.x + lastSwatch.width, box.x + box.width);
        EXPECT_LE(lastSwatch.y + lastSwatch.height, box.y + box.height);
        EXPECT_GT(lastSwatch.y, layout.monthLabelY) << "the legend below the month names";
        for (int m = 0; m < 12; ++m) {
            const ChartBar& bar = layout.bars[static_cast<std::size_t>(m)];
            const MonthSums& sums = year.months[static_cast<std::size_t>(m)];
            // Each bar in the middle of its twelfth of the plot, narrower than it.
            const double slot = layout.plot.width / 12.0;
            EXPECT_NEAR(bar.x + bar.width / 2.0, layout.plot.x + slot * (m + 0.5), 1.0) << m;
            EXPECT_LT(bar.width, slot);
            EXPECT_NEAR(bar.top, bottom - sums.all.pfennig * perPfennig, 1.0) << m;
            double below = 0;
            int segmentBottom = bottom;
            for (std::size_t area = 0; area < 4; ++area) {
                const ChartSegment& s = bar.segments[area];
                below += static_cast<double>(sums.byArea[area].pfennig);
                EXPECT_EQ(s.top + s.height, segmentBottom) << "segments touch, City lowest";
                // A height is the difference of two rounded edges, each up to half a pixel off,
                // hence a tolerance of one whole pixel.
                EXPECT_NEAR(s.height, sums.byArea[area].pfennig * perPfennig, 1.0) << m;
                EXPECT_NEAR(s.top, bottom - below * perPfennig, 1.0) << m;
                segmentBottom = s.top;
            }
            EXPECT_EQ(bar.top, segmentBottom);
            EXPECT_LT(bar.amountLabelY, bar.top);
        }
        ASSERT_EQ(layout.tickCount, 5u);
        for (std::size_t i = 0; i < layout.tickCount; ++i) {
            EXPECT_EQ(layout.ticks[i].pfennig, static_cast<std::int64_t>(i) * 2000);
            EXPECT_NEAR(layout.ticks[i].y, bottom - layout.ticks[i].pfennig * perPfennig, 1.0);
        }
        // Exact, since the top tick's amount equals the axis top and so maps to the full plot
        // height.
        EXPECT_EQ(layout.ticks[4].y, layout.plot.y) << "the highest step at the plot's top";
    }
}

TEST(ChartLayout, AYearWithoutCallsHasFlatBarsAndOneStep) {
    const ChartLayout layout = layoutChart(yearWith({}), {0, 0, 620, 260}, 1.0);
    // With a largest sum of 0 the axis keeps one step of 10 Pfennig, with ticks at 0 and 10, so no
    // height is divided by zero.
    EXPECT_EQ(layout.axisTopPfennig, 10);
    EXPECT_EQ(layout.tickCount, 2u);
    for (const ChartBar& bar : layout.bars) {
        EXPECT_EQ(bar.top, layout.plot.y + layout.plot.height);
        for (const ChartSegment& s : bar.segments)
            EXPECT_EQ(s.height, 0);
    }
}

TEST(ChartLayout, GeometryGrowsWithTheScale) {
    // March's 100 Pfennig are exactly five steps of 20, so its bar fills the plot.
    const YearSums year = yearWith({{3, {100, 0, 0, 0}}});
    const ChartLayout small = layoutChart(year, {0, 0, 620, 260}, 1.0);
    const ChartLayout large = layoutChart(year, {0, 0, 1240, 520}, 2.0);
    // Rounding in the small layout counts double once its value is multiplied by 2, so exact
    // equality can't be expected.
    EXPECT_NEAR(large.plot.x, 2 * small.plot.x, 1);
    EXPECT_NEAR(large.plot.width, 2 * small.plot.width, 1);
    EXPECT_NEAR(large.plot.height, 2 * small.plot.height, 1);
    EXPECT_NEAR(large.bars[2].top, 2 * small.bars[2].top, 2);
    EXPECT_NEAR(large.legend[3].swatch.x, 2 * small.legend[3].swatch.x, 1);
    EXPECT_NEAR(large.legend[3].swatch.y, 2 * small.legend[3].swatch.y, 1);
}

} // namespace
