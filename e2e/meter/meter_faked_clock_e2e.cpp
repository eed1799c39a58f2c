// Works a meter that faked_clock_e2e.sh started under libfaketime, and that this driver
// attaches to. AFridayCall: its clock starts on Friday, 10 January 1997, at 23:59:57, a call
// from Friday into Saturday. AClockSet, AClockThatDrifts: the driver sets the meter's clock
// while a call runs, and the bill follows the time that really passed. ACallAcrossTheEnd:
// the meter's clock, in Berlin, crosses the end of summer time during a call.
// Arguments: the directory for artefacts; for the clock settings, the file that holds the
// offset of the meter's clock from the real time.
#include "e2e/common/test_arguments.h"
#include "e2e/common/win32_driver.h"
#include "e2e/meter/meter_window.h"
#include "meter/ui/common/meter_resources.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace fs = std::filesystem;
using namespace e2e;
using namespace std::chrono_literals;

namespace {

fs::path artefactDir;
fs::path clockOffsetFile;

class FakedClockMeter : public ::testing::Test {
protected:
    void SetUp() override {
        meter = Process::attach({meterIdleTitle, L""});
        ASSERT_NE(meter, nullptr) << "no meter window";
        main = waitForReadyWindow(*meter, {meterIdleTitle, L""}, meterControls);
        ASSERT_NE(main, nullptr) << "the meter's window is not ready for input";
    }
    // A meter that is still running (a test that failed) is ended at once.
    void TearDown() override { meter.reset(); }

    HWND item(int id) const { return control(main, id); }

    void endMeter() {
        postCommand(main, CM_FILE_EXIT);
        EXPECT_EQ(meter->waitForExit(3000ms), std::optional<DWORD>(0));
    }

    std::unique_ptr<Process> meter;
    HWND main = nullptr;
};

TEST_F(FakedClockMeter, AFridayCallIntoSaturdayTakesTheWeekendForItsStopDayOnly) {
    click(item(ID_START_BUTTON));
    EXPECT_TRUE(isChecked(item(ID_START_WORKDAY))) << "Friday is a workday";
    EXPECT_FALSE(isChecked(item(ID_START_WEEKEND)));
    ASSERT_TRUE(waitUntil([&] { return isChecked(item(ID_STOP_WORKDAY)); }, 1000ms))
        << "the first tick, still on Friday, sets the stop pair to workday";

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
    RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(saveScreenshot(artefactDir / "meter-over-midnight.bmp"));
    endMeter();
}

// Seconds since 1970 by the driver's own clock, which is not faked.
std::int64_t realSeconds() {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER ticks;
    ticks.LowPart = now.dwLowDateTime;
    ticks.HighPart = now.dwHighDateTime;
    return static_cast<std::int64_t>(ticks.QuadPart / 10000000) - 11644473600;
}

// Sets the meter's clock: the offset file is replaced in one step, so that the meter never
// reads a half-written one.
void setClockOffset(double seconds) {
    const fs::path written = clockOffsetFile.wstring() + L".new";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        char text[32];
        std::snprintf(text, sizeof text, "%+.1f\n", seconds);
        out << text;
    }
    MoveFileExW(written.c_str(), clockOffsetFile.c_str(), MOVEFILE_REPLACE_EXISTING);
}

// A fingerprint of what the screen shows in a part of the window's client area.
std::uint64_t screenFingerprint(HWND window, RECT part) {
    POINT origin{part.left, part.top};
    ClientToScreen(window, &origin);
    const int width = part.right - part.left, height = part.bottom - part.top;
    HDC screen = GetDC(nullptr);
    std::uint64_t hash = 1469598103934665603ull;
    for (int y = 0; y < height; y += 2)
        for (int x = 0; x < width; ++x)
            hash = (hash ^ GetPixel(screen, origin.x + x, origin.y + y)) * 1099511628211ull;
    ReleaseDC(nullptr, screen);
    return hash;
}

// The amount in Pfennig that a running caption ("Plaudrix  DM 0.12") shows; -1 otherwise.
int captionPfennig(const std::wstring& text) {
    unsigned mark = 0, pfennig = 0;
    if (std::swscanf(text.c_str(), L"Plaudrix  DM %u.%2u", &mark, &pfennig) != 2)
        return -1;
    return static_cast<int>(mark * 100 + pfennig);
}

// What the caption showed during a call, looked at every 10 ms against the time that really
// passed since just before Start: at 11.5 s a unit (Fern, a workday morning) or the unit
// length given, never more than the units begun a second later (the whole seconds billed are
// the tick count's, rounded down or up), never less than those begun three seconds earlier,
// and never less than it showed before.
class BillWatch {
public:
    BillWatch(HWND window, int unitMilliseconds = 11500)
        : window_(window), unit_(unitMilliseconds), started_(std::chrono::steady_clock::now()) {}

    void look() {
        int shown = captionPfennig(caption(window_));
        if (shown < 0)
            return;
        auto passed =
            std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - started_);
        int begun = static_cast<int>((passed.count() + 1000) / unit_) + 1;
        if (shown > begun * 12 && problem_.empty())
            problem_ = "DM " + std::to_string(shown) + " Pfennig after " +
                       std::to_string(passed.count()) + " ms";
        // The whole seconds billed may lag the time that passed by a second, and the caption
        // by a tick and what a busy machine adds.
        int due = static_cast<int>(std::max<std::int64_t>(passed.count() - 3000, 0) / unit_) + 1;
        if (shown < due * 12 && problem_.empty())
            problem_ = "only " + std::to_string(shown) + " Pfennig after " +
                       std::to_string(passed.count()) + " ms";
        if (shown < last_ && problem_.empty())
            problem_ = "the amount fell from " + std::to_string(last_) + " to " +
                       std::to_string(shown) + " Pfennig";
        last_ = shown;
    }
    // Looks until the caption shows the amount; says whether it did. A wrong amount ends
    // the looking at once.
    bool until(int pfennig, milliseconds timeout) {
        waitUntil(
            [&] {
                look();
                return last_ == pfennig || !problem_.empty();
            },
            timeout);
        return last_ == pfennig;
    }
    // Looks until the stop time on display has changed twice: the meter ticked on.
    bool untilStopTimeMoves() {
        const RECT stopTime{160, 72, 300, 95};
        for (int change = 0; change < 2; ++change) {
            std::uint64_t before = screenFingerprint(window_, stopTime);
            if (!waitUntil(
                    [&] {
                        look();
                        return screenFingerprint(window_, stopTime) != before || !problem_.empty();
                    },
                    5000ms))
                return false;
        }
        return true;
    }
    const std::string& problem() const { return problem_; }

private:
    HWND window_;
    int unit_;
    std::chrono::steady_clock::time_point started_;
    int last_ = 0;
    std::string problem_;
};

TEST_F(FakedClockMeter, AClockSetDuringACallChangesTheShownTimeButNotTheBill) {
    ASSERT_FALSE(clockOffsetFile.empty()) << "no clock offset file given";
    // Monday, 6 January 1997, 11:00:02 UTC.
    std::int64_t offset = 852548402 - realSeconds();
    setClockOffset(offset);
    click(item(ID_AREA_FERN));

    BillWatch bill(main);
    click(item(ID_START_BUTTON));
    ASSERT_TRUE(bill.until(12, 3000ms)) << "the first tick shows the first unit";
    // Back 7 s, across the full hour: taken at its word, almost a whole day.
    setClockOffset(offset -= 7);
    ASSERT_TRUE(bill.untilStopTimeMoves());
    ASSERT_EQ(bill.problem(), "") << "after the clock went back 7 s";
    // Forward an hour, as summer time or a hand on the clock does it.
    setClockOffset(offset += 3600);
    ASSERT_TRUE(bill.untilStopTimeMoves());
    ASSERT_EQ(bill.problem(), "") << "after the clock went forward an hour";
    // The date back one day, to Sunday.
    setClockOffset(offset -= 86400);
    ASSERT_TRUE(bill.untilStopTimeMoves());
    ASSERT_EQ(bill.problem(), "") << "after the date went back a day";
    EXPECT_TRUE(bill.until(24, 30000ms)) << "the second unit, 11.5 s after the start";
    EXPECT_EQ(bill.problem(), "");
    EXPECT_TRUE(isChecked(item(ID_STOP_WORKDAY))) << "the call is still on Monday";
    EXPECT_FALSE(isChecked(item(ID_STOP_WEEKEND)));

    click(item(ID_STOP_BUTTON));
    EXPECT_EQ(caption(main), L"Plaudrix 1997");
    RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(saveScreenshot(artefactDir / "meter-clock-set-during-a-call.bmp"));
    endMeter();
}

// A clock that runs at half speed, as a time synchronisation that slews it or steps it back
// in small amounts does: 0.1 s back every 0.2 s. The bill still follows the time that really
// passed.
TEST_F(FakedClockMeter, AClockThatDriftsDoesNotChangeTheBill) {
    ASSERT_FALSE(clockOffsetFile.empty()) << "no clock offset file given";
    // Monday, 6 January 1997, 10:00:00 UTC.
    double offset = static_cast<double>(852544800 - realSeconds());
    setClockOffset(offset);
    click(item(ID_AREA_FERN));

    BillWatch bill(main);
    click(item(ID_START_BUTTON));
    ASSERT_TRUE(bill.until(12, 3000ms)) << "the first tick shows the first unit";
    // Three units begin at 23 s; at half speed the clock shows 11.5 s by then.
    const auto end = std::chrono::steady_clock::now() + 26s;
    while (std::chrono::steady_clock::now() < end && bill.problem().empty()) {
        setClockOffset(offset -= 0.1);
        waitUntil(
            [&] {
                bill.look();
                return !bill.problem().empty();
            },
            200ms);
    }
    EXPECT_EQ(bill.problem(), "");
    EXPECT_TRUE(bill.until(36, 1000ms)) << "three units after 26 s";

    click(item(ID_STOP_BUTTON));
    EXPECT_EQ(caption(main), L"Plaudrix 1997");
    endMeter();
}

// Summer time ends during a call (Berlin, Sunday 26 October 1997): 3:00 summer time becomes
// 2:00 winter time. The local time changes, the clock is not set: the bill follows the time
// that really passed, at 25 s a unit (Fern, a Sunday night), across the change.
TEST_F(FakedClockMeter, ACallAcrossTheEndOfSummerTimeFollowsTheTimeThatPassed) {
    ASSERT_FALSE(clockOffsetFile.empty()) << "no clock offset file given";
    // 26 October 1997, 0:59:45 UTC: 2:59:45 summer time.
    setClockOffset(static_cast<double>(877827585 - realSeconds()));
    click(item(ID_AREA_FERN));

    BillWatch bill(main, 25000);
    click(item(ID_START_BUTTON));
    ASSERT_TRUE(bill.until(12, 3000ms)) << "the first tick shows the first unit";
    EXPECT_TRUE(isChecked(item(ID_START_WEEKEND))) << "a Sunday";
    // The second unit begins 25 s after the start, 10 s after the change.
    EXPECT_TRUE(bill.until(24, 30000ms)) << bill.problem();
    EXPECT_EQ(bill.problem(), "");
    EXPECT_TRUE(isChecked(item(ID_STOP_WEEKEND)));

    click(item(ID_STOP_BUTTON));
    RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(saveScreenshot(artefactDir / "meter-summer-time-ends.bmp"));
    endMeter();
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!takeTestArguments(
            argc, argv,
            {{"ARTEFACT_DIR", &artefactDir}, {"CLOCK_OFFSET_FILE", &clockOffsetFile, true}}))
        return 2;
    return RUN_ALL_TESTS();
}
