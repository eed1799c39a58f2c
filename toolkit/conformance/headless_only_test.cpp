// What the headless backend records for the tests of the programs' windows.

#include "toolkit/conformance/fixture.h"
#include "toolkit/headless/test_access.h"

#include <stdexcept>

namespace toolkit::conformance {
namespace {

using headless::TextRecord;
using headless::TimerRequest;
using HeadlessRecords = ToolkitConformance;

class IconWindow : public ProbeWindow {
public:
    IconWindow() : ProbeWindow(nullptr, "Plaudrix 1997") {}

protected:
    void windowClassHook(WindowClass& windowClass) override {
        // The base sets the white background, so it has to be called for both settings to hold; a
        // later test checks the two together.
        ProbeWindow::windowClassHook(windowClass);
        windowClass.icon = "icon_2";
    }
};

TEST_F(HeadlessRecords, TextRecordsTellLiveDrawingFromRepaints) {
    auto& window = open<IconWindow>();
    window.paint = [](Surface& s) { s.textOut(450, 65, "DM 0.00", 7); };
    // Only 11 of the 13 characters are to be drawn, so the record holds "Fr 10.01.97" without the
    // xx. It is marked false as live drawing, while the text from the paint function is marked
    // true.
    window.drawNow([](Surface& s) { s.textOut(20, 30, "Fr 10.01.97xx", 11); });
    headless::repaint(window);
    EXPECT_EQ(headless::textRecords(window),
              (std::vector<TextRecord>{{20, 30, "Fr 10.01.97", 11, false},
                                       {450, 65, "DM 0.00", 7, true}}));
    headless::clearTextRecords(window);
    EXPECT_TRUE(headless::textRecords(window).empty());
}

TEST_F(HeadlessRecords, TimerRequestsAreLoggedAndTicksComeWhenTheTestSays) {
    auto& window = open<IconWindow>();
    EXPECT_TRUE(window.setTimer(1, 200));
    EXPECT_EQ(headless::timerPeriod(window, 1), 200u);
    // Gives one tick at once, without any time passing. Timer 2 was never set, so the next call
    // reports false.
    EXPECT_TRUE(headless::fireTimer(window, 1));
    EXPECT_FALSE(headless::fireTimer(window, 2));
    // 199 of the 200 bring no tick and the count stays at 1; the one step after that completes the
    // period and makes it 2.
    headless::advanceTime(199);
    EXPECT_EQ(window.heard.size(), 1u);
    headless::advanceTime(1);
    EXPECT_EQ(window.heard.size(), 2u);
    window.killTimer(1);
    // The refused request fails and starts no timer, yet it is logged like the others, which is
    // why the list below ends with a second Set. A Kill is logged with period 0.
    headless::refuseTimers(true);
    EXPECT_FALSE(window.setTimer(1, 200));
    EXPECT_FALSE(headless::timerActive(window, 1));
    using Kind = TimerRequest::Kind;
    EXPECT_EQ(
        headless::timerRequests(window),
        (std::vector<TimerRequest>{{Kind::Set, 1, 200}, {Kind::Kill, 1, 0}, {Kind::Set, 1, 200}}));
}

TEST_F(HeadlessRecords, WindowClassAndShowRequestsAreRecorded) {
    auto& window = open<IconWindow>();
    EXPECT_EQ(headless::windowClass(window).icon, "icon_2");
    EXPECT_EQ(headless::windowClass(window).background, Background::White);
    window.showWithoutActivating();
    // Normal comes from makeAppearWindow when the window was opened, NoActivate from the call
    // above.
    EXPECT_EQ(headless::showRequests(window),
              (std::vector<ShowMode>{ShowMode::Normal, ShowMode::NoActivate}));
}

TEST_F(HeadlessRecords, AClosedOwnedWindowLeavesItsOwnerWaitingForARepaint) {
    auto& owner = open<IconWindow>();
    // Settles the repaint due from opening, so the request found at the end can only stem from the
    // closed window.
    headless::repaint(owner);
    auto* owned = makeAppear(std::make_unique<ProbeWindow>(&owner, "Info"));
    ASSERT_NE(owned, nullptr);
    EXPECT_FALSE(headless::repaintRequested(owner));
    owned->close();
    EXPECT_TRUE(headless::repaintRequested(owner));
}

TEST_F(HeadlessRecords, ExitProgramEndsTheProgramWithItsCode) {
    try {
        exitProgram(3);
        // Reached only if the call returns. Here the exit arrives as an exception, so the test
        // program itself goes on.
        FAIL() << "exitProgram returned";
    } catch (const headless::ProgramExit& exit) {
        EXPECT_EQ(exit.exitCode, 3);
    }
}

TEST_F(HeadlessRecords, AnIdleMessageLoopWithTheMainWindowOpenIsAFaultOfTheTest) {
    class IdleApplication : public Application {
        std::unique_ptr<Window> mainWindowHook() override {
            return std::make_unique<ProbeWindow>(nullptr, "Plaudrix 1997");
        }
    } application;
    // Nothing is posted that could close the main window, so the loop has no event left to wait
    // for and throws instead of hanging.
    EXPECT_THROW(application.run(), std::logic_error);
}

} // namespace
} // namespace toolkit::conformance
