// Works a meter whose clock starts on Friday, 10 January 1997, at 23:59:57 (midnight_e2e.sh
// starts it under libfaketime): a call from Friday into Saturday.
// Argument: the directory for artefacts (screenshots).
#include "e2e/common/win32_driver.h"
#include "meter/ui/meter_resources.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;
using namespace e2e;
using namespace std::chrono_literals;

namespace {

fs::path artefactDir;

// Polls for up to 10 s, because the meter is started separately and its window may not be up yet.
// Only an idle meter matches: during a call the caption shows the amount instead of this title.
// Returns null when the time runs out.
HWND findMeter() {
    HWND main = nullptr;
    waitUntil(
        [&] {
            main = FindWindowW(nullptr, L"Plaudrix 1997");
            return main != nullptr;
        },
        10000ms);
    return main;
}

TEST(MeterOverMidnight, AFridayCallIntoSaturdayTakesTheWeekendForItsStopDayOnly) {
    HWND main = findMeter();
    ASSERT_NE(main, nullptr) << "no meter window";
    auto item = [&](int id) { return control(main, id); };

    click(item(ID_START_BUTTON));
    EXPECT_TRUE(isChecked(item(ID_START_WORKDAY))) << "Friday is a workday";
    EXPECT_FALSE(isChecked(item(ID_START_WEEKEND)));
    // This has to be seen before midnight, at most 3 s after the meter's clock starts at 23:59:57.
    ASSERT_TRUE(waitUntil([&] { return isChecked(item(ID_STOP_WORKDAY)); }, 1000ms))
        << "the first tick, still on Friday, sets the stop pair to workday";

    // At most 3 s remain until midnight, so 6 s leaves room for the tick that follows it.
    EXPECT_TRUE(waitUntil([&] { return isChecked(item(ID_STOP_WEEKEND)); }, 6000ms))
        << "past midnight the stop day is a Saturday";
    EXPECT_FALSE(isChecked(item(ID_STOP_WORKDAY)));
    EXPECT_TRUE(isChecked(item(ID_START_WORKDAY))) << "the start pair keeps Friday's type";
    EXPECT_FALSE(isChecked(item(ID_START_WEEKEND)));
    // Seconds at 240 seconds a unit on both sides of midnight: the first unit.
    EXPECT_EQ(caption(main), L"Plaudrix  DM 0.12");

    click(item(ID_STOP_BUTTON));
    EXPECT_EQ(caption(main), L"Plaudrix 1997");
    EXPECT_TRUE(isChecked(item(ID_STOP_WEEKEND))) << "Stop reads Saturday again";
    // Paints the window before the call returns; the pause then lets the screen catch up before
    // the screenshot.
    RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(saveScreenshot(artefactDir / "meter-over-midnight.bmp"));

    postCommand(main, CM_FILE_EXIT);
    // The driver holds no process handle here, so the end of the window stands for the end of the
    // meter.
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(main); }, 3000ms));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already taken its own flags out of argv, so the directory is argv[1].
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s ARTEFACT_DIR\n", argv[0]);
        return 2;
    }
    artefactDir = argv[1];
    return RUN_ALL_TESTS();
}
