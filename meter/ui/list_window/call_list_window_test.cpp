#include "charset/cp1252_literal.h"
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_test_records.h"
#include "meter/ui/list_window/call_list_lines.h"
#include "meter/ui/testing/call_list_test_support.h"
#include "toolkit/headless/test_access.h"

#include <functional>
#include <gtest/gtest.h>

namespace headless = toolkit::headless;
using headless::TextRecord;

namespace {

constexpr CalendarReading monday{1997, 1, 6, 1};

// The n-th call of a day: starting at 08:00 + n minutes, one minute long, n + 1 units.
CallRecord numberedCall(int n) {
    auto minute = static_cast<std::uint16_t>(n % 60);
    auto hour = static_cast<std::uint16_t>(8 + n / 60);
    return testcalls::callRecord({.startDate = monday,
                                  .startClock = {hour, minute, 0, 0},
                                  .stopDate = monday,
                                  .stopClock = {hour, minute, 59, 0},
                                  .area = TariffArea::Region50,
                                  .units = n + 1});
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
        std::make_unique<CallListWindow>(&meter.window, "Liste", u"liste.csv", std::move(calls)));
    if (!window)
        throw std::logic_error("the call list window did not appear");
    return *window;
}

std::vector<TextRecord> paintRecords(toolkit::Window& window) {
    headless::clearTextRecords(window);
    headless::repaint(window);
    return headless::textRecords(window);
}

bool hasText(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

toolkit::Control& button(CallListWindow& window, int id) {
    return *toolkit::headless::childControl(window, id);
}

} // namespace

TEST(CallListLines, ACallInSevenColumns) {
    CallRecord call = testcalls::callRecord({.startDate = monday,
                                             .startClock = {9, 5, 7, 0},
                                             .stopDate = {1997, 1, 11, 6},
                                             .stopClock = {0, 10, 0, 0},
                                             .area = TariffArea::Region200,
                                             .units = 1045});
    EXPECT_EQ(callListLine(call),
              (CallListLine{"Mo, 06.01.1997 09:05:07", "Sa, 11.01.1997 00:10:00", "Werktag",
                            "Sa/So/Ft", "Region 200", "1045", "DM 125.40"}));
}

TEST(CallListLines, TotalsWithSingularAndPlural) {
    EXPECT_EQ(callListTotalsLine({.calls = 0, .units = 0, .pfennig = 0}),
              "Summe: 0 Gespräche, 0 Einheiten, DM 0.00"_cp1252);
    EXPECT_EQ(callListTotalsLine({.calls = 1, .units = 4, .pfennig = 48}),
              "Summe: 1 Gespräch, 4 Einheiten, DM 0.48"_cp1252);
    EXPECT_EQ(callListTotalsLine({.calls = 1, .units = 1, .pfennig = 12}),
              "Summe: 1 Gespräch, 1 Einheit, DM 0.12"_cp1252);
    EXPECT_EQ(callListTotalsLine({.calls = 2, .units = 1, .pfennig = 12}),
              "Summe: 2 Gespräche, 1 Einheit, DM 0.12"_cp1252);
    EXPECT_EQ(callListTotalsLine({.calls = 45000, .units = 44999955000, .pfennig = 539999460000}),
              "Summe: 45000 Gespräche, 44999955000 Einheiten, DM 5399994600.00"_cp1252);
}

TEST(CallListWindow, DrawsHeadingsOneLinePerCallAndTheTotalsBelow) {
    runMeter({}, [](MeterScene& meter) {
        CallListWindow& window = openWindow(meter, numberedCalls(2));
        EXPECT_EQ(window.attributes().style,
                  toolkit::ownedWindowStyle | toolkit::Style::SystemMenu);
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
        std::string totals = "Summe: 2 Gespräche, 3 Einheiten, DM 0.36"_cp1252;
        expected.push_back({10, 335, totals, static_cast<int>(totals.size()), true});
        expected.push_back({10, 357, "Seite 1 von 1", 13, true});
        EXPECT_EQ(records, expected);
    });
}

// The names follow the page shown: a screen reader hears the lines the window draws.
TEST(CallListWindow, EachDrawnLineIsAnObjectThatNamesItOnEveryPage) {
    runMeter({}, [](MeterScene& meter) {
        expectDrawnTextsNamed(openWindow(meter, {}));
        CallListWindow& window = openWindow(meter, numberedCalls(20));
        expectDrawnTextsNamed(window);
        headless::pressKey(window, headless::keyHome);
        ASSERT_EQ(window.page(), 0u);
        expectDrawnTextsNamed(window);
        window.showCalls(numberedCalls(3));
        expectDrawnTextsNamed(window);
    });
}

TEST(CallListWindow, AnEmptyListSaysSoAndTotalsNothing) {
    runMeter({}, [](MeterScene& meter) {
        std::vector<std::string> texts = paintedTexts(openWindow(meter, {}));
        EXPECT_TRUE(hasText(texts, "Die Liste enthält noch keine Gespräche."_cp1252));
        EXPECT_TRUE(hasText(texts, "Summe: 0 Gespräche, 0 Einheiten, DM 0.00"_cp1252));
    });
}

namespace {

// The first and the last call a page shows, its page line and the paging buttons' states.
void expectPage(CallListWindow& window, std::size_t page, std::size_t pageCount,
                const std::string& context) {
    std::vector<std::string> texts = paintedTexts(window);
    std::size_t first = page * CallListWindow::linesPerPage;
    std::size_t end = std::min(window.calls().size(), first + CallListWindow::linesPerPage);
    auto startOf = [&](std::size_t n) { return callListLine(window.calls().at(n))[0]; };
    EXPECT_EQ(window.page(), page) << context;
    EXPECT_TRUE(hasText(texts, startOf(first))) << context;
    EXPECT_TRUE(hasText(texts, startOf(end - 1))) << context;
    if (first > 0) {
        EXPECT_FALSE(hasText(texts, startOf(first - 1))) << context;
    }
    if (end < window.calls().size()) {
        EXPECT_FALSE(hasText(texts, startOf(end))) << context;
    }
    EXPECT_TRUE(hasText(texts, callListPageLine(page + 1, pageCount))) << context;
    EXPECT_TRUE(hasText(texts, callListTotalsLine(totalsOf(window.calls())))) << context;
    EXPECT_EQ(button(window, callListPreviousButtonId).enabled(), page > 0) << context;
    EXPECT_EQ(button(window, callListNextButtonId).enabled(), page + 1 < pageCount) << context;
}

} // namespace

TEST(CallListWindow, OpensOnTheLastPageWhereTheNewestCallsAre) {
    struct Case {
        int calls;
        std::size_t pages;
    } cases[] = {{1, 1}, {16, 1}, {17, 2}, {40, 3}, {50000, 3125}};
    for (const Case& c : cases) {
        runMeter({}, [&](MeterScene& meter) {
            CallListWindow& window = openWindow(meter, numberedCalls(c.calls));
            EXPECT_EQ(window.pageCount(), c.pages) << c.calls;
            expectPage(window, c.pages - 1, c.pages, std::to_string(c.calls) + " calls");
        });
    }
}

// Pos1, Ende, Bild auf and Bild ab turn the pages as the buttons do, from the window or from
// the button with the focus, and stop at the first and the last page.
TEST(CallListWindow, HomeEndPageUpAndPageDownTurnThePages) {
    runMeter({}, [](MeterScene& meter) {
        CallListWindow& window = openWindow(meter, numberedCalls(40));
        toolkit::Control& closeButton = button(window, callListCloseButtonId);
        struct Step {
            const char* what;
            std::function<void()> act;
            std::size_t page;
        } steps[] = {
            {"Pos1", [&] { headless::pressKey(window, headless::keyHome); }, 0},
            {"Bild auf on the first page", [&] { headless::pressKey(window, headless::keyPageUp); },
             0},
            {"Bild ab", [&] { headless::pressKey(window, headless::keyPageDown); }, 1},
            {"Bild ab at the Close button",
             [&] {
                 closeButton.setFocus();
                 headless::pressKey(window, headless::keyPageDown);
             },
             2},
            {"Bild ab on the last page", [&] { headless::pressKey(window, headless::keyPageDown); },
             2},
            {"Bild auf", [&] { headless::pressKey(window, headless::keyPageUp); }, 1},
            {"Ende", [&] { headless::pressKey(window, headless::keyEnd); }, 2},
            {"< Zurück", [&] { headless::click(button(window, callListPreviousButtonId)); }, 1},
            {"Pos1 at the Close button",
             [&] {
                 closeButton.setFocus();
                 headless::pressKey(window, headless::keyHome);
             },
             0},
            {"Weiter >", [&] { headless::click(button(window, callListNextButtonId)); }, 1},
        };
        for (const Step& step : steps) {
            step.act();
            expectPage(window, step.page, 3, step.what);
        }
    });
}

TEST(CallListWindow, ShowsTheCallsItIsGivenOnTheLastPage) {
    runMeter({}, [](MeterScene& meter) {
        CallListWindow& window = openWindow(meter, numberedCalls(32));
        headless::pressKey(window, headless::keyHome);
        window.showCalls(numberedCalls(33));
        expectPage(window, 2, 3, "a call more");
        EXPECT_TRUE(
            hasText(paintedTexts(window), "Summe: 33 Gespräche, 561 Einheiten, DM 67.32"_cp1252));
        window.showCalls({});
        EXPECT_EQ(window.page(), 0u);
        EXPECT_TRUE(hasText(paintedTexts(window), callListEmptyLine()));
    });
}

// Space pages on; at the last page the disabled Weiter hands the focus to Schließen, and
// Escape closes the window.
TEST(CallListWindow, PagedAndClosedByKeyboard) {
    runMeter({}, [](MeterScene& meter) {
        CallListWindow& window = openWindow(meter, numberedCalls(40));
        ASSERT_TRUE(button(window, callListPreviousButtonId).hasFocus())
            << "Weiter > is disabled on the last page";
        headless::pressKey(window, headless::keySpace);
        headless::pressKey(window, headless::keySpace);
        EXPECT_EQ(window.page(), 0u);
        EXPECT_TRUE(button(window, callListNextButtonId).hasFocus())
            << "the next by Tab once the first page switched its button off";
        EXPECT_TRUE(headless::pressKey(window, headless::keyEscape));
        EXPECT_TRUE(callListWindows(meter.window).empty());
        EXPECT_TRUE(meter.window.exists());
    });
}

TEST(CallListWindow, ItsCloseButtonAndItsCloseBoxCloseOnlyItself) {
    const std::pair<const char*, void (*)(CallListWindow&)> ways[] = {
        {"Schließen", [](CallListWindow& w) { headless::click(button(w, callListCloseButtonId)); }},
        {"close box", [](CallListWindow& w) { headless::closeFromSystemMenu(w); }},
    };
    for (const auto& [way, close] : ways) {
        SCOPED_TRACE(way);
        runMeter({}, [&](MeterScene& meter) {
            CallListWindow& first = openWindow(meter, numberedCalls(1));
            openWindow(meter, numberedCalls(3));
            close(first);
            std::vector<CallListWindow*> open = callListWindows(meter.window);
            ASSERT_EQ(open.size(), 1u);
            EXPECT_EQ(open[0]->calls().size(), 3u);
            EXPECT_TRUE(meter.window.exists());
        });
    }
}
