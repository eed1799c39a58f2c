#include "meter/overview/chart_label_fit.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr ChartBox box{10, 338, 654, 292};

// A year whose months hold these amounts, all in City.
YearSums yearOf(const std::array<std::int64_t, monthsPerYear>& pfennig) {
    YearSums year;
    for (std::size_t m = 0; m < monthsPerYear; ++m) {
        year.months[m].all.pfennig = pfennig[m];
        year.months[m].byArea[0].pfennig = pfennig[m];
    }
    return year;
}

// Labels of 8 pixels a character: the whole form "DM 2935.20", the bare one, whole marks.
AmountLabelWidths widthsOf(const ChartLayout& layout) {
    AmountLabelWidths widths{};
    for (std::size_t m = 0; m < monthsPerYear; ++m) {
        const std::string marks = std::to_string((layout.bars[m].pfennig + 50) / 100);
        const int decimals = static_cast<int>(std::to_string(layout.bars[m].pfennig / 100).size());
        widths[m] = {8 * (decimals + 6), 8 * (decimals + 3), 8 * static_cast<int>(marks.size())};
    }
    return widths;
}

struct Drawn {
    int left, right, top, bottom;
};

// Checks that no label drawn overlaps another, another month's bar or the box's edges.
void expectFree(const ChartLayout& layout, const AmountLabelWidths& widths,
                const std::array<int, monthsPerYear>& forms) {
    std::vector<Drawn> drawn;
    for (std::size_t m = 0; m < monthsPerYear; ++m) {
        if (forms[m] == noAmountLabel)
            continue;
        const ChartBar& bar = layout.bars[m];
        const int width = widths[m][static_cast<std::size_t>(forms[m])];
        const Drawn label{bar.labelCentreX - width / 2, bar.labelCentreX + width - width / 2,
                          bar.amountLabelY, bar.amountLabelY + 16};
        EXPECT_GE(label.left, box.x) << m;
        EXPECT_LE(label.right, box.x + box.width) << m;
        for (const Drawn& other : drawn)
            EXPECT_TRUE(label.left >= other.right || other.left >= label.right ||
                        label.top >= other.bottom || other.top >= label.bottom)
                << "label of month " << m + 1;
        for (std::size_t b = 0; b < monthsPerYear; ++b) {
            const ChartBar& neighbour = layout.bars[b];
            if (b != m && neighbour.pfennig > 0) {
                EXPECT_TRUE(label.right <= neighbour.x ||
                            neighbour.x + neighbour.width <= label.left ||
                            label.bottom <= neighbour.top)
                    << "label of month " << m + 1 << " on the bar of " << b + 1;
            }
        }
        drawn.push_back(label);
    }
}

TEST(ChartLabelFit, LabelsTakeTheLongestFormThatStandsFreeOrGiveWay) {
    struct Case {
        const char* name;
        std::array<std::int64_t, monthsPerYear> pfennig;
        int wantedForm; // of the months with calls; noAmountLabel: some are left out
    };
    const Case cases[] = {
        {"one small month", {0, 0, 444, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"months of DM 2600 to 3400, close in height",
         {293520, 286224, 260010, 340000, 301234, 299999, 275000, 288800, 310000, 333300, 265000,
          290000},
         2},
        {"ten times more, still close",
         {2935200, 2862240, 2600100, 3400000, 3012340, 2999990, 2750000, 2888000, 3100000, 3333000,
          2650000, 2900000},
         noAmountLabel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChartLayout layout = layoutChart(yearOf(c.pfennig), box, 1.0, 80);
        const AmountLabelWidths widths = widthsOf(layout);
        const std::array<int, monthsPerYear> forms = fitAmountLabels(layout, box, widths, 1.0);
        expectFree(layout, widths, forms);
        if (c.wantedForm != noAmountLabel) {
            int emptyForm = noAmountLabel;
            for (std::size_t m = 0; m < monthsPerYear; ++m) {
                if (c.pfennig[m] > 0) {
                    EXPECT_EQ(forms[m], c.wantedForm) << "month " << m + 1;
                    continue;
                }
                if (emptyForm == noAmountLabel)
                    emptyForm = forms[m];
                EXPECT_EQ(forms[m], emptyForm) << "the empty months alike, month " << m + 1;
            }
            continue;
        }
        EXPECT_NE(std::count(forms.begin(), forms.end(), noAmountLabel), 0);
        EXPECT_NE(forms[3], noAmountLabel) << "the dearest month keeps its label";
    }
}

// A tall bar beside a small one: the small one's wide label would run into the tall bar.
TEST(ChartLabelFit, ALabelNeverRunsIntoTheNextBar) {
    std::array<std::int64_t, monthsPerYear> pfennig{};
    pfennig[4] = 1200;
    pfennig[5] = 400000;
    const ChartLayout layout = layoutChart(yearOf(pfennig), box, 1.0, 80);
    AmountLabelWidths widths = widthsOf(layout);
    widths[4] = {120, 110, 100}; // wider than two slots in every form
    const std::array<int, monthsPerYear> forms = fitAmountLabels(layout, box, widths, 1.0);
    expectFree(layout, widths, forms);
    EXPECT_EQ(forms[4], noAmountLabel);
    EXPECT_NE(forms[5], noAmountLabel);
}

} // namespace
