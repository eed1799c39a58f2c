#include "meter/calllist/call_list_format.h"
#include "meter/ui/call_list_lines.h"
#include "meter/ui/call_list_test_support.h"
#include "toolkit/common/window_access.h"

#include <gtest/gtest.h>

namespace headless = toolkit::headless;
using headless::TextRecord;

namespace {

// The last number is the weekday, which the list shows as a short name: 1 gives "Mo", and 6 in a
// test below gives "Sa".
constexpr CalendarReading monday{1997, 1, 6, 1};

// The n-th call of a day: starting at 08:00 + n minutes, one minute long, n + 1 units.
CallRecord numberedCall(int n) {
    // Call 75 starts at 09:15. The hour isn't wrapped at 24: call 49999 gets hour 841 and minute
    // 19, so the start times of a long list stay distinct.
    auto minute = static_cast<std::uint16_t>(n % 60);
    auto hour = static_cast<std::uint16_t>(8 + n / 60);
    // The stop is at second 59 and the start at second 0, so a search for a start time can't match
    // a stop time. The charge grows with n, so the totals of a list depend on which calls are in
    // it.
    return {
        monday,           {hour, minute, 0, 0}, monday, {hour, minute, 59, 0},   DayType::Workday,
        DayType::Workday, TariffArea::Region50, n + 1,  (n + 1) * pfennigPerUnit};
}

std::vector<CallRecord> numberedCalls(int count) {
    std::vector<CallRecord> calls;
    for (int n = 0; n < count; ++n)
        calls.push_back(numberedCall(n));
    return calls;
}

// Opens a call list window for the calls in front of the meter's main window.
CallListWindow& openWindow(MeterScene& meter, std::vector<CallRecord> calls) {
    CallListWindow* window = toolkit::makeAppear(
        std::make_unique<CallListWindow>(&meter.window, "Liste", std::move(calls)));
    if (!window)
        throw std::logic_error("the call list window did not appear");
    return *window;
}

// Like paintedTexts, but keeps whole records, so that positions can be compared too. Clearing
// first leaves only the texts of this repaint.
std::vector<TextRecord> paintRecords(toolkit::Window& window) {
    headless::clearTextRecords(window);
    headless::repaint(window);
    return headless::textRecords(window);
}

bool hasText(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

toolkit::Control& button(CallListWindow& window, int id) {
    return *toolkit::findControl(window, id);
}

} // namespace

TEST(CallListLines, ACallInSevenColumns) {
    CallRecord call = {monday,
                       {9, 5, 7, 0},
                       {1997, 1, 11, 6},
                       {0, 10, 0, 0},
                       DayType::Workday,
                       DayType::Weekend,
                       TariffArea::Region200,
                       1045,
                       12540};
    EXPECT_EQ(callListLine(call),
              (CallListLine{"Mo, 06.01.1997 09:05:07", "Sa, 11.01.1997 00:10:00", "Werktag",
                            "Sa/So/Ft", "Region 200", "1045", "DM 125,40"}));
}

TEST(CallListLines, TotalsWithSingularAndPlural) {
    EXPECT_EQ(callListTotalsLine({0, 0, 0}), "Summe: 0 Gespr\xE4"
                                             "che, 0 Einheiten, DM 0,00");
    EXPECT_EQ(callListTotalsLine({1, 4, 48}), "Summe: 1 Gespr\xE4"
                                              "ch, 4 Einheiten, DM 0,48");
    EXPECT_EQ(callListTotalsLine({45000, 44999955000, 539999460000}),
              "Summe: 45000 Gespr\xE4"
              "che, 44999955000 Einheiten, DM 5399994600,00");
}

TEST(CallListWindow, DrawsHeadingsOneLinePerCallAndTheTotalsBelow) {
    runMeter({}, [](MeterScene& meter) {
        CallListWindow& window = openWindow(meter, numberedCalls(2));
        EXPECT_EQ(window.attributes().style, toolkit::ownedWindowStyle);
        EXPECT_EQ(headless::windowClass(window).background, toolkit::Background::White);
        EXPECT_EQ(window.parent(), &meter.window);

        std::vector<TextRecord> records = paintRecords(window);
        auto row = [](int y, const CallListLine& line) {
            std::vector<TextRecord> cells;
            const int xs[] = {10, 190, 370, 440, 510, 590, 665};
            for (std::size_t i = 0; i < line.size(); ++i)
                cells.push_back({xs[i], y, line[i], static_cast<int>(line[i].size()), true});
            return cells;
        };
        std::vector<TextRecord> expected = row(10, callListHeadings());
        for (const auto& cells :
             {row(35, callListLine(numberedCall(0))), row(53, callListLine(numberedCall(1)))})
            expected.insert(expected.end(), cells.begin(), cells.end());
        std::string totals = "Summe: 2 Gespr\xE4"
                             "che, 3 Einheiten, DM 0,36";
        expected.push_back({10, 335, totals, static_cast<int>(totals.size()), true});
        expected.push_back({10, 357, "Seite 1 von 1", 13, true});
        EXPECT_EQ(records, expected);
    });
}

TEST(CallListWindow, AnEmptyListSaysSoAndTotalsNothing) {
    runMeter({}, [](MeterScene& meter) {
        std::vector<std::string> texts = paintedTexts(openWindow(meter, {}));
        EXPECT_TRUE(hasText(texts, "Die Liste enth\xE4lt noch keine Gespr\xE4"
                                   "che."));
        EXPECT_TRUE(hasText(texts, "Summe: 0 Gespr\xE4"
                                   "che, 0 Einheiten, DM 0,00"));
    });
}

TEST(CallListWindow, PagesThroughALongListWithTheTotalsOnEveryPage) {
    runMeter({}, [](MeterScene& meter) {
        CallListWindow& window = openWindow(meter, numberedCalls(40));
        const std::string totals = "Summe: 40 Gespr\xE4"
                                   "che, 820 Einheiten, DM 98,40";
        toolkit::Control& previous = button(window, callListPreviousButtonId);
        toolkit::Control& next = button(window, callListNextButtonId);
        struct Page {
            std::size_t number;
            int firstCall, lastCall;
            bool previousEnabled, nextEnabled;
        } pages[] = {{1, 0, 15, false, true}, {2, 16, 31, true, true}, {3, 32, 39, true, false}};
        for (const Page& page : pages) {
            if (page.number > 1)
                headless::click(next);
            std::vector<std::string> texts = paintedTexts(window);
            std::string start = callListLine(numberedCall(page.firstCall))[0];
            std::string last = callListLine(numberedCall(page.lastCall))[0];
            EXPECT_TRUE(hasText(texts, start)) << page.number;
            EXPECT_TRUE(hasText(texts, last)) << page.number;
            EXPECT_FALSE(hasText(texts, callListLine(numberedCall(page.lastCall + 1))[0]));
            EXPECT_TRUE(hasText(texts, totals)) << page.number;
            EXPECT_TRUE(hasText(texts, callListPageLine(page.number, 3))) << page.number;
            EXPECT_EQ(previous.enabled(), page.previousEnabled) << page.number;
            EXPECT_EQ(next.enabled(), page.nextEnabled) << page.number;
        }
        headless::click(previous);
        EXPECT_EQ(window.page(), 1u);
    });
}

// Space pages on; at the last page the disabled Weiter hands the focus to Schließen, and
// Escape closes the window.
TEST(CallListWindow, PagedAndClosedByKeyboard) {
    runMeter({}, [](MeterScene& meter) {
        CallListWindow& window = openWindow(meter, numberedCalls(40));
        ASSERT_TRUE(button(window, callListNextButtonId).hasFocus()) << "Zurück is disabled";
        headless::pressKey(window, headless::keySpace);
        headless::pressKey(window, headless::keySpace);
        EXPECT_EQ(window.page(), 2u);
        EXPECT_TRUE(button(window, callListCloseButtonId).hasFocus());
        EXPECT_TRUE(headless::pressKey(window, headless::keyEscape));
        EXPECT_TRUE(callListWindows(meter.window).empty());
        EXPECT_TRUE(meter.window.exists());
    });
}

TEST(CallListWindow, ItsCloseButtonClosesOnlyItself) {
    runMeter({}, [](MeterScene& meter) {
        CallListWindow& first = openWindow(meter, numberedCalls(1));
        openWindow(meter, numberedCalls(3));
        headless::click(button(first, callListCloseButtonId));
        std::vector<CallListWindow*> open = callListWindows(meter.window);
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0]->calls().size(), 3u);
        EXPECT_TRUE(meter.window.exists());
    });
}
