// Under the real platform and its fonts, at the screen's scale: every window of the meter is
// whole. No caption is cut off, every window lies in the work area and every control in its
// window, no two controls overlap; the date and time texts, drawn piece by piece, read as drawn
// in one piece. With PLAUDRIX_SCREENSHOT_DIR set, a screenshot of the
// screen with the meter's windows is saved there.
#include "e2e/common/win32_driver.h"
#include "meter/texts/texts.h"
#include "meter/ui/calculator_window/calculator_controls.h"
#include "meter/ui/calculator_window/calculator_window.h"
#include "meter/ui/common/meter_resources.h"
#include "meter/ui/cost_limit_dialog/cost_limit_dialog.h"
#include "meter/ui/information_window/information_window.h"
#include "meter/ui/list_window/call_list_window.h"
#include "meter/ui/main_window/call_meter_window.h"
#include "meter/ui/main_window/cost_limit_notice.h"
#include "meter/ui/main_window/meter_drawing.h"
#include "meter/ui/overview_window/overview_window.h"
#include "toolkit/help.h"
#include "toolkit/help/help_viewer.h"
#include "toolkit/win32/handle.h"
#include "toolkit/win32/testing/clipped_captions.h"
#include "toolkit/win32/testing/drawn_text.h"
#include "toolkit/win32/testing/window_geometry.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using toolkit::win32::testing::clippedCaptions;
using toolkit::win32::testing::describe;

// Saturday, 2 January 2027, 12:03:07.
constexpr ClockReading noon{12, 3, 7, 0};
constexpr CalendarReading saturday{2027, 1, 2, 6};

class NoonClock : public ClockSource {
public:
    ClockReading readClock() override { return noon; }
    CalendarReading readCalendar() override { return saturday; }
    TickCount readTickCount() override { return 0; }
};

// The start and stop readings as the window shows them: each text as if drawn in one piece.
void expectReadingsReadWhole(const toolkit::Window& window) {
    const auto date = joinedText(formatDateText(saturday));
    const auto time = joinedText(formatTimeText(noon));
    ASSERT_EQ(date.view(), "Sa, 02.01.2027");
    for (const ReadingBases& bases : {startReadingBases, stopReadingBases}) {
        EXPECT_EQ(toolkit::win32::testing::drawnTextFault(window, bases.date.x, bases.date.y,
                                                          date.view()),
                  "");
        EXPECT_EQ(toolkit::win32::testing::drawnTextFault(window, bases.time.x, bases.time.y,
                                                          time.view()),
                  "");
    }
}

void expectAllCaptionsFit(const toolkit::Window& window, const std::string& what) {
    const auto clipped = clippedCaptions(window);
    EXPECT_TRUE(clipped.empty()) << what << ":\n" << describe(clipped);
    std::string faults;
    for (const std::string& fault : toolkit::win32::testing::geometryFaults(window))
        faults += fault + "\n";
    EXPECT_EQ(faults, "") << what;
}

void saveScreenshot(const char* name) {
    const char* directory = std::getenv("PLAUDRIX_SCREENSHOT_DIR");
    if (!directory)
        return;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
    EXPECT_TRUE(e2e::saveScreenshot(std::filesystem::path(directory) / name));
}

void clickNow(toolkit::Control& button) {
    SendMessageW(toolkit::win32::handleOf(button), BM_CLICK, 0, 0);
}

void clickNow(const toolkit::Window& window, int buttonId) {
    SendMessageW(GetDlgItem(toolkit::win32::handleOf(window), buttonId), BM_CLICK, 0, 0);
}

// Handles the meter's messages until its first tick has shown an amount in its caption.
void waitForFirstAmount(const toolkit::Window& main) {
    const DWORD deadline = GetTickCount() + 10000;
    while (main.caption() == idleCaption().view() && GetTickCount() < deadline) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    ASSERT_NE(main.caption(), idleCaption().view()) << "no tick within ten seconds";
}

TEST(MeterCaptions, EveryCaptionFitsItsControl) {
    auto* main = toolkit::makeAppear(std::make_unique<CallMeterWindow>(
        nullptr, "Plaudrix 1997", std::make_unique<NoonClock>(), platformCallListFiles()));
    ASSERT_NE(main, nullptr);
    expectAllCaptionsFit(*main, "main window");
    // A call started through a cost limit of DM 0.12 and stopped: the readings and the notice
    // are drawn.
    SendMessageW(toolkit::win32::handleOf(*main), WM_COMMAND, CM_EXTRAS_COST_LIMIT, 0);
    CostLimitDialog* limitEntry = ownedWindowOf<CostLimitDialog>(*main);
    ASSERT_NE(limitEntry, nullptr);
    limitEntry->entry().setText("0,12");
    clickNow(*limitEntry, ID_COST_LIMIT_OK);
    clickNow(*main, ID_START_BUTTON);
    waitForFirstAmount(*main);
    // The notice fits its object, which the geometry check keeps inside the client area.
    int noticeWidth = 0;
    main->drawNow(
        [&](toolkit::Surface& surface) { noticeWidth = surface.textWidth(costLimitNoticeText); });
    EXPECT_GT(noticeWidth, 0);
    EXPECT_LE(noticeWidth, costLimitNoticeWidth);
    clickNow(*main, ID_STOP_BUTTON);
    saveScreenshot("meter-main.bmp");
    expectReadingsReadWhole(*main);
    auto* info = toolkit::makeAppear(std::make_unique<InformationWindow>(main, "Plaudrix 1997"));
    ASSERT_NE(info, nullptr);
    expectAllCaptionsFit(*info, "information window");
    CostLimitWatch costLimit;
    costLimit.setLimit(99999'99);
    auto* limitDialog = toolkit::makeAppear(std::make_unique<CostLimitDialog>(main, costLimit));
    ASSERT_NE(limitDialog, nullptr);
    expectAllCaptionsFit(*limitDialog, "cost limit dialog");
    saveScreenshot("meter-cost-limit-dialog.bmp");
    limitDialog->close();
    auto* list = toolkit::makeAppear(
        std::make_unique<CallListWindow>(main, "Liste", u"liste.csv", std::vector<CallRecord>{}));
    ASSERT_NE(list, nullptr);
    expectAllCaptionsFit(*list, "call list window");
    saveScreenshot("meter-windows.bmp");
    clickNow(*list, callListOverviewButtonId);
    OverviewWindow* overview = ownedWindowOf<OverviewWindow>(*list);
    ASSERT_NE(overview, nullptr);
    expectAllCaptionsFit(*overview, "overview window");
    saveScreenshot("meter-overview.bmp");

    // The Tarifrechner with its longest amounts and words: Fern for the longest call.
    auto* calculator =
        toolkit::makeAppear(std::make_unique<CalculatorWindow>(main, TariffArea::Fern));
    ASSERT_NE(calculator, nullptr);
    SetWindowTextW(GetDlgItem(toolkit::win32::handleOf(*calculator), calculatorMinutesEditId),
                   L"600");
    EXPECT_EQ(calculator->prices().minutes, 600);
    expectAllCaptionsFit(*calculator, "Tarifrechner");
    saveScreenshot("meter-calculator.bmp");

    // The help index with the topics of the real help file, and each topic's own window.
    ASSERT_TRUE(toolkit::showHelpIndex(*main, PLAUDRIX_HELP_FILE_PATH));
    auto* index =
        dynamic_cast<toolkit::help::HelpIndexWindow*>(toolkit::help::viewersOf(*main).at(0));
    ASSERT_NE(index, nullptr);
    expectAllCaptionsFit(*index, "help index");
    const std::size_t topics = index->topicCount();
    EXPECT_GT(topics, 0u);
    for (std::size_t n = 0; n < topics; ++n) {
        clickNow(index->topicButton(n));
        auto* topic =
            dynamic_cast<toolkit::help::HelpTopicWindow*>(toolkit::help::viewersOf(*main).at(0));
        ASSERT_NE(topic, nullptr) << "topic " << n;
        expectAllCaptionsFit(*topic, "help topic " + std::to_string(n));
        if (n == 0)
            saveScreenshot("meter-help-topic.bmp");
        clickNow(topic->contentsButton());
        index =
            dynamic_cast<toolkit::help::HelpIndexWindow*>(toolkit::help::viewersOf(*main).at(0));
        ASSERT_NE(index, nullptr);
    }
    main->close();
}

} // namespace
