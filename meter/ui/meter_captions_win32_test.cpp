// Under the real platform and its fonts: no caption of the meter's windows is cut off.
#include "meter/ui/call_list_window.h"
#include "meter/ui/call_meter_window.h"
#include "meter/ui/information_window.h"
#include "meter/ui/overview_window.h"
#include "toolkit/help.h"
#include "toolkit/help/help_viewer.h"
#include "toolkit/win32/handle.h"
#include "toolkit/win32/testing/clipped_captions.h"

#include <gtest/gtest.h>

namespace {

using toolkit::win32::testing::clippedCaptions;
using toolkit::win32::testing::describe;

class NoonClock : public ClockSource {
public:
    ClockReading readClock() override { return {12, 0, 0, 0}; }
    CalendarReading readCalendar() override { return {1997, 1, 6, 1}; }
    TickCount readTickCount() override { return 0; }
};

void expectAllCaptionsFit(const toolkit::Window& window, const std::string& what) {
    const auto clipped = clippedCaptions(window);
    EXPECT_TRUE(clipped.empty()) << what << ":\n" << describe(clipped);
}

void clickNow(const toolkit::Window& window, int buttonId) {
    SendMessageW(GetDlgItem(toolkit::win32::handleOf(window), buttonId), BM_CLICK, 0, 0);
}

TEST(MeterCaptions, EveryCaptionFitsItsControl) {
    auto* main = toolkit::makeAppear(
        std::make_unique<CallMeterWindow>(nullptr, "Plaudrix 1997", std::make_unique<NoonClock>()));
    ASSERT_NE(main, nullptr);
    expectAllCaptionsFit(*main, "main window");
    auto* info = toolkit::makeAppear(std::make_unique<InformationWindow>(main, "Plaudrix 1997"));
    ASSERT_NE(info, nullptr);
    expectAllCaptionsFit(*info, "information window");
    auto* list = toolkit::makeAppear(
        std::make_unique<CallListWindow>(main, "Liste", u"liste.csv", std::vector<CallRecord>{}));
    ASSERT_NE(list, nullptr);
    expectAllCaptionsFit(*list, "call list window");
    clickNow(*list, callListOverviewButtonId);
    OverviewWindow* overview = overviewOwnedBy(*list);
    ASSERT_NE(overview, nullptr);
    expectAllCaptionsFit(*overview, "overview window");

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
        clickNow(topic->contentsButton());
        index =
            dynamic_cast<toolkit::help::HelpIndexWindow*>(toolkit::help::viewersOf(*main).at(0));
        ASSERT_NE(index, nullptr);
    }
    main->close();
}

} // namespace
