// Reads the meter as a screen reader does, from another process through MSAA: every text the
// meter draws is an object, found by its control and by a hit test where the text is drawn,
// and named with what the window shows, before Start, during a call and after Stop.
// faked_clock_e2e.sh starts the meter with its clock at Monday, 6 January 1997, 09:05:07.
// Argument: the directory for artefacts.
#include "e2e/common/accessible_reader.h"
#include "e2e/common/test_arguments.h"
#include "e2e/common/win32_driver.h"
#include "e2e/meter/meter_window.h"
#include "meter/ui/common/meter_resources.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace e2e;
using namespace std::chrono_literals;

namespace {

fs::path artefactDir;

// One drawn text: its object's identifier and a point inside its first characters, where the
// meter draws it (client pixels at 96 DPI).
struct DrawnTextRow {
    int id;
    POINT drawnAt;
};

const DrawnTextRow drawnTexts[] = {
    {ID_START_DATE_LABEL, {24, 17}},  {ID_START_DATE_TEXT, {24, 37}},
    {ID_START_TIME_LABEL, {24, 62}},  {ID_START_TIME_TEXT, {24, 82}},
    {ID_STOP_DATE_LABEL, {164, 17}},  {ID_STOP_DATE_TEXT, {164, 37}},
    {ID_STOP_TIME_LABEL, {164, 62}},  {ID_STOP_TIME_TEXT, {164, 82}},
    {ID_AMOUNT_LABEL, {454, 52}},     {ID_AMOUNT_TEXT, {454, 72}},
    {ID_NEXT_UNIT_LABEL, {454, 107}}, {ID_NEXT_UNIT_TEXT, {454, 127}},
};

// What a name must be: exactly a text, a time of day within a span, or the seconds to the
// next unit ("in 12 s") within a span.
struct Expected {
    std::wstring exactly;
    int fromSecond = -1; // seconds since midnight, or seconds to the next unit; -1: exactly
    int toSecond = -1;
    bool countdown = false;

    static Expected text(const wchar_t* text) { return {text}; }
    static Expected timeBetween(int from, int to) { return {L"", from, to}; }
    static Expected secondsLeftBetween(int from, int to) { return {L"", from, to, true}; }

    bool matches(const std::wstring& name) const {
        if (fromSecond < 0)
            return name == exactly;
        if (countdown) {
            unsigned left = 0;
            wchar_t rest = 0;
            if (std::swscanf(name.c_str(), L"in %u s%lc", &left, &rest) != 1 ||
                name != L"in " + std::to_wstring(left) + L" s")
                return false;
            return static_cast<int>(left) >= fromSecond && static_cast<int>(left) <= toSecond;
        }
        unsigned h = 0, m = 0, s = 0;
        wchar_t rest = 0;
        if (name.size() != 8 ||
            std::swscanf(name.c_str(), L"%2u:%2u:%2u%lc", &h, &m, &s, &rest) != 3)
            return false;
        const int second = static_cast<int>(h * 3600 + m * 60 + s);
        return second >= fromSecond && second <= toSecond;
    }
    std::string describe() const {
        if (fromSecond < 0)
            return "\"" + toUtf8(exactly) + "\"";
        return std::string(countdown ? "seconds left from " : "a time from second ") +
               std::to_string(fromSecond) + " to " + std::to_string(toSecond);
    }
};

constexpr int started = 9 * 3600 + 5 * 60 + 7; // 09:05:07
// The call is read within half a minute of the start (a unit lasts 90 s: DM 0.12).
constexpr int latest = started + 30;

using Phase = std::vector<Expected>; // in the order of drawnTexts

Phase withLabels(std::vector<Expected> readings) {
    const wchar_t* labels[] = {L"Startdatum :", L"Startzeit :", L"Stopdatum :",
                               L"Stopzeit :",   L"Betrag :",    L"Nächste Einheit :"};
    Phase phase;
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        phase.push_back(Expected::text(labels[i]));
        phase.push_back(readings.at(i));
    }
    return phase;
}

using Found = AccessibleFound;

class AccessibleMeter : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        meter = Process::attach({meterIdleTitle, L""});
        ASSERT_NE(meter, nullptr) << "no meter window";
        main = waitForReadyWindow(*meter, {meterIdleTitle, L""}, meterControls);
        ASSERT_NE(main, nullptr) << "the meter's window is not ready for input";
    }
    void TearDown() override {
        meter.reset();
        CoUninitialize();
    }

    HWND item(int id) const { return control(main, id); }

    // Every drawn text read by its control and by a hit test where it is drawn.
    void expectNames(const char* when, const Phase& phase) {
        for (std::size_t i = 0; i < std::size(drawnTexts); ++i) {
            const DrawnTextRow& row = drawnTexts[i];
            SCOPED_TRACE(std::string(when) + ", object " + std::to_string(row.id));
            HWND object = item(row.id);
            ASSERT_NE(object, nullptr);
            const Found viaControl = accessibleByControl(object);
            ASSERT_TRUE(viaControl.found)
                << "no accessible object: " << std::hex << viaControl.result;
            EXPECT_TRUE(phase[i].matches(viaControl.name))
                << "by control: \"" << toUtf8(viaControl.name) << "\", expected "
                << phase[i].describe();
            const Found viaPoint = accessibleByHitTest(main, row.drawnAt);
            ASSERT_TRUE(viaPoint.found)
                << "nothing at the drawn text: " << std::hex << viaPoint.result;
            EXPECT_EQ(viaPoint.window, object) << "the hit test finds the object of this text";
            EXPECT_TRUE(phase[i].matches(viaPoint.name))
                << "by hit test: \"" << toUtf8(viaPoint.name) << "\", expected "
                << phase[i].describe();
        }
    }

    std::unique_ptr<Process> meter;
    HWND main = nullptr;
};

TEST_F(AccessibleMeter, EveryDrawnTextIsNamedBeforeDuringAndAfterACall) {
    // A label comes before its reading, after the seventeen controls.
    HWND next = GetWindow(item(ID_AREA_FERN), GW_HWNDNEXT);
    for (const DrawnTextRow& row : drawnTexts) {
        EXPECT_EQ(next, item(row.id)) << "object " << row.id << " in reading order";
        next = next ? GetWindow(next, GW_HWNDNEXT) : nullptr;
    }

    expectNames("before Start",
                withLabels({Expected::text(L""), Expected::text(L""), Expected::text(L""),
                            Expected::text(L""), Expected::text(L"DM 0.00"), Expected::text(L"")}));

    click(item(ID_START_BUTTON));
    ASSERT_TRUE(waitUntil([&] { return caption(main) == L"Plaudrix  DM 0.12"; }, 3000ms))
        << "the first tick";
    const Expected monday = Expected::text(L"Mo, 06.01.1997");
    expectNames("during the call",
                withLabels({monday, Expected::timeBetween(started, latest), monday,
                            Expected::timeBetween(started, latest), Expected::text(L"DM 0.12"),
                            Expected::secondsLeftBetween(90 - (latest - started), 90)}));

    // The stop time's name follows the display from tick to tick, and so does the countdown.
    const std::wstring stopTime = accessibleByControl(item(ID_STOP_TIME_TEXT)).name;
    EXPECT_TRUE(waitUntil(
        [&] { return accessibleByControl(item(ID_STOP_TIME_TEXT)).name != stopTime; }, 3000ms))
        << "the stop time's name moves on with the clock";
    const std::wstring secondsLeft = accessibleByControl(item(ID_NEXT_UNIT_TEXT)).name;
    EXPECT_TRUE(waitUntil(
        [&] { return accessibleByControl(item(ID_NEXT_UNIT_TEXT)).name != secondsLeft; }, 3000ms))
        << "the seconds to the next unit count down";

    click(item(ID_STOP_BUTTON));
    ASSERT_EQ(caption(main), meterIdleTitle);
    const Phase stopped = withLabels({monday, Expected::timeBetween(started, latest), monday,
                                      Expected::timeBetween(started, latest),
                                      Expected::text(L"DM 0.12"), Expected::text(L"")});
    expectNames("after Stop", stopped);

    EXPECT_TRUE(saveScreenshot(artefactDir / "meter-read-by-msaa.bmp"));
    postCommand(main, CM_FILE_EXIT);
    EXPECT_EQ(meter->waitForExit(3000ms), std::optional<DWORD>(0));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!takeTestArguments(argc, argv, {{"ARTEFACT_DIR", &artefactDir}}))
        return 2;
    return RUN_ALL_TESTS();
}
