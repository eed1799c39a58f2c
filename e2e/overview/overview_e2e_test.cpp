// The overview of the real Plaudrix.exe under Wine: a call list opened with F2, its overview
// with Alt+B, both by real key presses; its figures read from outside (MSAA) against
// sums worked out from the CSV file alone; the bill check typed in; Ctrl+C and the clipboard
// read back; F1. Arguments: Plaudrix.exe, the directory for artefacts, the help file.
#include "charset/cp1252.h"
#include "e2e/calllist/file_dialog_driver.h"
#include "e2e/common/accessible_reader.h"
#include "e2e/common/clipboard_reader.h"
#include "e2e/common/keyboard_input.h"
#include "e2e/common/screen_amount.h"
#include "e2e/common/test_arguments.h"
#include "e2e/meter/meter_copy_test.h"
#include "e2e/overview/csv_sums.h"
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_test_records.h"
#include "meter/tariff/calendar.h"
#include "meter/ui/list_window/call_list_controls.h"
#include "meter/ui/overview_window/overview_controls.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace fs = std::filesystem;
using namespace e2e;
using namespace std::chrono_literals;

namespace {

// main fills these three before the tests run; the framework builds the fixture itself, so they
// cannot be passed to it.
fs::path meterProgram;
fs::path artefactDir;
fs::path helpFile;

const std::vector<int> listControls = {callListPreviousButtonId, callListNextButtonId,
                                       callListOverviewButtonId, callListCloseButtonId};
const std::vector<int> overviewControls = {overviewPreviousYearButtonId, overviewNextYearButtonId,
                                           overviewMonthButtonId(12),    overviewYearRowId(12),
                                           overviewDearestRowId(4),      overviewVerdictId,
                                           overviewCheckBillButtonId,    overviewCloseButtonId};

CallRecord callOf(int year, int month, int day, ClockReading from, int stopDayOffset,
                  ClockReading to, TariffArea area, std::int32_t units,
                  std::optional<std::int64_t> realSeconds = std::nullopt) {
    const CalendarReading start =
        *calendarDate(static_cast<std::uint16_t>(year), static_cast<std::uint16_t>(month),
                      static_cast<std::uint16_t>(day));
    return testcalls::callRecord({.startDate = start,
                                  .startClock = from,
                                  .stopDate = dateOfDayNumber(*dayNumber(start) + stopDayOffset),
                                  .stopClock = to,
                                  .area = area,
                                  .units = units,
                                  .durationSeconds = realSeconds});
}

// Calls of 1996 and 1997: on 29 February, over midnight into a new month and a new year, on
// the first and the last second of a month, one of twenty minutes during which the clock was set
// back an hour, and forty more through May and June.
std::string fixtureList() {
    std::vector<CallRecord> calls = {
        callOf(1996, 2, 29, {12, 0, 0}, 0, {12, 10, 0}, TariffArea::Region50, 20),
        callOf(1996, 12, 31, {23, 50, 0}, 1, {0, 20, 0}, TariffArea::Fern, 72),
        callOf(1997, 1, 6, {9, 5, 7}, 0, {9, 12, 40}, TariffArea::City, 6),
        callOf(1997, 1, 11, {10, 0, 0}, 0, {10, 10, 0}, TariffArea::Fern, 31),
        callOf(1997, 1, 20, {2, 50, 0}, 0, {2, 10, 0}, TariffArea::City, 5, 20 * 60),
        callOf(1997, 1, 31, {23, 59, 59}, 1, {0, 9, 59}, TariffArea::City, 3),
        callOf(1997, 2, 1, {0, 0, 0}, 0, {0, 10, 0}, TariffArea::Region200, 20),
        callOf(1997, 3, 31, {23, 55, 0}, 1, {0, 5, 0}, TariffArea::Region50, 10),
    };
    for (int n = 0; n < 40; ++n) {
        const auto hour = static_cast<std::uint16_t>(8 + n % 12);
        calls.push_back(callOf(1997, 5 + n / 20, 1 + n % 20, {hour, 0, 0}, 0,
                               {hour, static_cast<std::uint16_t>(5 + n), 0}, areaAt(n % 4),
                               3 + 7 * n));
    }
    std::string list = formatHeaderRow();
    for (const CallRecord& call : calls)
        list += formatCallRow(call);
    return list;
}

// A figure of the overview as a screen reader reads it: its control's accessible name (MSAA),
// which must also be the control's text.
std::wstring textOf(HWND window, int id) {
    // Trouble is returned as a text in brackets, not as a failed assertion: waitUntil can go on
    // polling, and a comparison that fails in the end shows the reason.
    HWND item = control(window, id);
    if (!item)
        return L"(no control " + std::to_wstring(id) + L")";
    const AccessibleFound object = accessibleByControl(item);
    if (!object.found)
        return L"(no accessible object for control " + std::to_wstring(id) + L")";
    if (object.name != controlText(item))
        return L"(control " + std::to_wstring(id) + L" is named \"" + object.name +
               L"\" but holds \"" + controlText(item) + L"\")";
    return object.name;
}

// A row of figures: its text taken apart at the tabs.
std::vector<std::wstring> cellsOf(HWND window, int id) {
    std::vector<std::wstring> cells;
    std::wstring text = textOf(window, id);
    // Each turn cuts off one cell and its tab, so n tabs give n + 1 cells and a closing tab gives
    // an empty last one. Text without a tab is one cell, so back() on the result is valid.
    for (std::size_t tab; (tab = text.find(L'\t')) != std::wstring::npos; text.erase(0, tab + 1))
        cells.push_back(text.substr(0, tab));
    cells.push_back(text);
    return cells;
}

class OverviewE2E : public MeterCopyTest {
protected:
    void SetUp() override {
        // The accessibility calls behind textOf need COM on this thread.
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        startMeterCopy(meterProgram, artefactDir / "runs", helpFile);
        // A fatal failure in startMeterCopy leaves only that function, so it is asked for here.
        if (HasFatalFailure())
            return;
        csv = fixtureList();
        // Binary mode keeps the line ends as formatted, and the temporary stream closes the file
        // at the end of this statement, before the meter opens it.
        std::ofstream(directory / "liste.csv", std::ios::binary) << csv;
        months = sumsByMonth(csv);
    }
    void TearDown() override {
        MeterCopyTest::TearDown();
        CoUninitialize();
    }

    // Öffnen with F2, the list chosen in the dialog, then Alt+B in the list window.
    void openOverview() {
        ASSERT_TRUE(pressKey(main, VK_F2));
        HWND dialog = waitForFileDialog(meter->id(), L"Gesprächsliste öffnen");
        ASSERT_NE(dialog, nullptr) << "F2 opens the Open dialog";
        ASSERT_TRUE(chooseFile(dialog, (directory / "liste.csv").wstring()));
        list = waitForReadyWindow(*meter, {L"Gesprächsliste - liste.csv", L""}, listControls);
        ASSERT_NE(list, nullptr) << "no call list window ready for input";
        ASSERT_TRUE(pressKeys(list, {{'B', VK_MENU}}));
        overview = waitForReadyWindow(*meter, {L"Übersicht - liste.csv", L""}, overviewControls);
        ASSERT_NE(overview, nullptr) << "Alt+B opens no overview";
        EXPECT_EQ(GetWindow(overview, GW_OWNER), list);
        EXPECT_TRUE(style(overview) & WS_SYSMENU) << "a close box";
    }

    // The year table as the window shows it, against the sums of the CSV file.
    void expectYear(int year) {
        // A key press can return before the window shows the new year, so the year's text is
        // awaited before the rows are read.
        ASSERT_TRUE(waitUntil([&] {
            return textOf(overview, overviewYearTextId) == std::to_wstring(year);
        })) << toUtf8(textOf(overview, overviewYearTextId));
        CsvSums total;
        for (int month = 1; month <= 12; ++month) {
            const auto found = months.find({year, month});
            // A month without calls is missing from the map, yet the window must show it as a row
            // of zeros.
            const CsvSums sums = found == months.end() ? CsvSums{} : found->second;
            expectRow(month - 1, sums, std::to_string(year) + "-" + std::to_string(month));
            total.calls += sums.calls;
            total.seconds += sums.seconds;
            total.units += sums.units;
            total.pfennig += sums.pfennig;
            for (std::size_t a = 0; a < 4; ++a)
                total.areaPfennig[a] += sums.areaPfennig[a];
        }
        expectRow(overviewTotalRow, total, std::to_string(year) + " total");
    }

    void expectRow(int row, const CsvSums& sums, const std::string& context) {
        const std::vector<std::wstring> wanted = {
            std::to_wstring(sums.calls),           durationText(sums.seconds),
            std::to_wstring(sums.units),           screenAmountText(sums.pfennig),
            screenAmountText(sums.areaPfennig[0]), screenAmountText(sums.areaPfennig[1]),
            screenAmountText(sums.areaPfennig[2]), screenAmountText(sums.areaPfennig[3])};
        std::vector<std::wstring> shown = cellsOf(overview, overviewYearRowId(row));
        ASSERT_EQ(shown.size(), wanted.size() + 1)
            << context << ": " << toUtf8(textOf(overview, overviewYearRowId(row)));
        shown.erase(shown.begin()); // the month's name
        EXPECT_EQ(shown, wanted) << context;
    }

    // Gives the control the focus as the dialog manager does, then types the text into it.
    void typeInto(int id, const std::wstring& text) {
        HWND edit = control(overview, id);
        // TRUE says that the parameter before it is a window handle. Key presses go to the control
        // with the focus, so the focus is awaited before typing.
        SendMessageW(overview, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
        ASSERT_TRUE(waitForFocus(edit));
        // End, Shift+Home and Delete clear what an earlier call typed, so the new text replaces it
        // instead of joining it.
        ASSERT_TRUE(pressKeys(edit, {{VK_END}, {VK_HOME, VK_SHIFT}, {VK_DELETE}}));
        ASSERT_TRUE(typeText(edit, text));
        // The other process handles the key presses in its own time; Enter must not follow before
        // the edit holds the whole text.
        ASSERT_TRUE(waitUntil([&] { return controlText(edit) == text; }))
            << toUtf8(controlText(edit));
    }

    void screenshot(const std::string& name) {
        RedrawWindow(overview, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        meter->waitForIdle();
        std::this_thread::sleep_for(300ms); // for people to look at: let the screen settle
        saveScreenshot(artefactDir / name);
    }

    std::string csv;
    std::map<CsvMonth, CsvSums> months;
    HWND list = nullptr;
    HWND overview = nullptr;
};

TEST_F(OverviewE2E, TheYearsAndTheMonthsAsTheListHasThemAndCopiedCellByCell) {
    openOverview();
    if (HasFatalFailure())
        return;
    expectYear(1997);
    EXPECT_FALSE(isEnabled(control(overview, overviewNextYearButtonId))) << "1997 is the last";
    EXPECT_EQ(textOf(overview, overviewMonthTitleId), L"Juni 1997") << "the newest call's month";
    screenshot("overview-1997.bmp");

    ASSERT_TRUE(pressKeys(overview, {{VK_PRIOR}}));
    expectYear(1996);
    EXPECT_FALSE(isEnabled(control(overview, overviewPreviousYearButtonId)));
    ASSERT_TRUE(pressKeys(overview, {{VK_NEXT}}));
    expectYear(1997);

    // January by its button, then two months down and Enter: March.
    click(control(overview, overviewMonthButtonId(1)));
    EXPECT_TRUE(
        waitUntil([&] { return textOf(overview, overviewMonthTitleId) == L"Januar 1997"; }));
    ASSERT_TRUE(waitForFocus(control(overview, overviewMonthButtonId(1))));
    ASSERT_TRUE(pressKeys(overview, {{VK_DOWN}, {VK_DOWN}, {VK_RETURN}}));
    EXPECT_TRUE(waitUntil([&] { return textOf(overview, overviewMonthTitleId) == L"März 1997"; }))
        << toUtf8(textOf(overview, overviewMonthTitleId));
    const CsvSums march = months.at({1997, 3});
    for (int area = 0; area < 4; ++area)
        EXPECT_EQ(cellsOf(overview, overviewDetailRowId(area)).at(4),
                  screenAmountText(march.areaPfennig[static_cast<std::size_t>(area)]))
            << "area " << area;
    const std::vector<std::wstring> dearest = cellsOf(overview, overviewDearestRowId(0));
    EXPECT_EQ(dearest.at(0), L"31.03.1997");
    EXPECT_EQ(dearest.at(2), L"0:10:00") << "over midnight";

    // What an earlier run left on the clipboard must not pass for this copy.
    // The clipboard is opened only once the meter has put its copy there: a reader holding it
    // open would make the meter's own opening fail.
    ASSERT_TRUE(emptyClipboard());
    const DWORD emptied = GetClipboardSequenceNumber();
    ASSERT_TRUE(pressKeys(overview, {{'C', VK_CONTROL}}));
    ClipboardTexts clipboard;
    ASSERT_TRUE(waitUntil([&] {
        if (GetClipboardSequenceNumber() == emptied)
            return false;
        clipboard = clipboardTexts();
        return clipboard.wide.starts_with(L"1997\t") && clipboard.narrow.starts_with("1997\t");
    })) << toUtf8(clipboard.wide);
    const std::wstring& copied = clipboard.wide;
    const CsvSums january = months.at({1997, 1});
    const std::wstring januaryRow =
        L"\r\nJanuar\t" + std::to_wstring(january.calls) + L"\t" + durationText(january.seconds) +
        L"\t" + std::to_wstring(january.units) + L"\t" + amountText(january.pfennig) + L"\t";
    EXPECT_NE(copied.find(januaryRow), std::wstring::npos) << toUtf8(copied);
    EXPECT_NE(copied.find(L"\r\nMärz 1997\r\n"), std::wstring::npos) << "the month detail";
    EXPECT_NE(copied.find(L"\r\n21–24 Uhr\t1\t0:10:00\t10\t1,20\r\n"), std::wstring::npos);
    EXPECT_EQ(clipboard.narrow, cp1252::fromWide(copied)) << "the 8-bit form is Windows-1252";

    // Close in the system menu, as the close box sends it.
    PostMessageW(overview, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(overview); })) << "the close box closes it";
}

TEST_F(OverviewE2E, ABillTypedInIsCheckedAndABadDateIsSaidSo) {
    openOverview();
    if (HasFatalFailure())
        return;
    // A period that is no calendar month: 15 January to 14 February 1997.
    const CsvSums period = sumsOfPeriod(csv, {1997, 1, 15}, {1997, 2, 14});
    const std::int64_t billed = period.units + 5;
    typeInto(overviewBillFirstDayEditId, L"15.01.1997");
    typeInto(overviewBillLastDayEditId, L"14.02.97");
    typeInto(overviewBillUnitsEditId, std::to_wstring(billed));
    ASSERT_TRUE(pressKeys(overview, {{VK_RETURN}}));
    EXPECT_TRUE(waitUntil([&] {
        return cellsOf(overview, overviewListedUnitsId).back() == std::to_wstring(period.units);
    })) << toUtf8(textOf(overview, overviewListedUnitsId));
    EXPECT_EQ(cellsOf(overview, overviewListedCallsId).back(), std::to_wstring(period.calls));
    EXPECT_EQ(textOf(overview, overviewDifferenceId), L"Unterschied:\t+5\tDM +0.60");
    EXPECT_EQ(textOf(overview, overviewVerdictId),
              L"Die Rechnung berechnet 5 Einheiten (DM 0.60) mehr als die Liste.");
    screenshot("overview-bill.bmp");

    typeInto(overviewBillFirstDayEditId, L"30.02.1997");
    ASSERT_TRUE(pressKeys(overview, {{VK_RETURN}}));
    HWND box = waitForMessageBox(meter->id());
    ASSERT_NE(box, nullptr) << "a bad date gets a message";
    EXPECT_EQ(GetWindow(box, GW_OWNER), overview);
    EXPECT_TRUE(messageBoxText(box).starts_with(L"„30.02.1997“ ist kein gültiges Datum."))
        << toUtf8(messageBoxText(box));
    saveScreenshot(artefactDir / "overview-bad-date.bmp");
    confirm(box);
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(box); }));
    EXPECT_EQ(textOf(overview, overviewListedUnitsId), L"Einheiten laut Liste:\t")
        << "nothing else";
    EXPECT_EQ(textOf(overview, overviewVerdictId), L"");

    // F1: the help topic, owned by the overview (a topic window has "Inhalt", the index not).
    ASSERT_TRUE(pressKeys(overview, {{VK_F1}}));
    EXPECT_NE(waitForHelpTopicOwnedBy(overview), nullptr) << "F1 opens the topic Übersicht";
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already taken its own options out of argv, so what is left must be the
    // three paths.
    if (!takeTestArguments(argc, argv,
                           {{"PLAUDRIX.EXE", &meterProgram},
                            {"ARTEFACT_DIR", &artefactDir},
                            {"HELP_FILE", &helpFile}}))
        return 2;
    fs::create_directories(artefactDir);
    return RUN_ALL_TESTS();
}
