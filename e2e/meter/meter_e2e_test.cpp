// Works the real Plaudrix.exe under Wine as a user would: through window messages and keys.
// Arguments: the path of Plaudrix.exe, the directory for artefacts (screenshots) and the
// built help file.
#include "e2e/common/accessible_reader.h"
#include "e2e/common/keyboard_input.h"
#include "e2e/common/test_arguments.h"
#include "e2e/common/win32_driver.h"
#include "e2e/meter/meter_copy_test.h"
#include "meter/ui/common/meter_resources.h"
#include "toolkit/help/help_viewer.h"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <thread>

namespace fs = std::filesystem;
using namespace e2e;
using namespace std::chrono_literals;

namespace {

// Works a running copy of the meter from outside and compares its windows, styles and captions
// with fixed expectations. Each MeterE2E test gets its own copy through SetUp, which fills meter
// and main; the helpers then look up controls and secondary windows anew at each call. The
// MeterResources tests start nothing and read the menu, keys and icon from the program file. main
// must fill the three paths before the tests run, since the fixture and the resource tests read
// them. The meter is a separate process with its own timing, so effects that may come late are
// polled with waitUntil.
fs::path meterProgram;
fs::path artefactDir;
fs::path helpFile;

const std::wstring& idleTitle = meterIdleTitle;

std::string rectText(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// Takes a place and a size and compares as text, so that a failure prints both rectangles: 100,
// 100, 600, 300 becomes "(100,100)-(700,400)".
void expectRect(const RECT& actual, int x, int y, int width, int height) {
    EXPECT_EQ(rectText(actual), rectText(RECT{x, y, x + width, y + height}));
}

class MeterE2E : public MeterCopyTest {
protected:
    // When no help file was given, helpFile is empty and the copy runs without one.
    void SetUp() override { startMeterCopy(meterProgram, artefactDir / "runs", helpFile); }

    HWND item(int id) const { return control(main, id); }

    // The windows of the process titled "Plaudrix 1997" other than the main window.
    std::vector<HWND> informationWindows() const {
        std::vector<HWND> found;
        for (HWND w : topLevelWindows(meter->id(), {idleTitle, L""}))
            if (w != main && isVisible(w))
                found.push_back(w);
        return found;
    }

    // Whether a drop-down menu (class "#32768") of the process shows.
    bool menuOpen() const {
        for (HWND popup : topLevelWindows(meter->id(), {L"", L"#32768"}))
            if (isVisible(popup))
                return true;
        return false;
    }

    // A visible window of the process that is neither the main window nor an information
    // window nor a message box: the help viewer.
    HWND helpWindow() const {
        // Information windows carry the same title as the main window, so the comparison with
        // idleTitle leaves them out. #32770 is the window class of Windows dialogs, message boxes
        // among them. A null result also serves the tests as the sign that the help has closed.
        for (HWND w : topLevelWindows(meter->id()))
            if (w != main && isVisible(w) && caption(w) != idleTitle && className(w) != L"#32770")
                return w;
        return nullptr;
    }
};

TEST_F(MeterE2E, MainWindowHasItsTitlePlaceAndAFixedFrame) {
    EXPECT_EQ(caption(main), idleTitle);
    expectRect(windowRect(main), 100, 100, 600, 300);
    const LONG s = style(main);
    // WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME. Comparing with the full mask
    // makes sure that both are set; a plain test for non-zero would accept a border alone.
    EXPECT_EQ(s & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(s & WS_SYSMENU);
    EXPECT_TRUE(s & WS_MINIMIZEBOX);
    EXPECT_FALSE(s & WS_MAXIMIZEBOX) << "no maximize box";
    EXPECT_FALSE(s & WS_THICKFRAME) << "not resizable";
    EXPECT_TRUE(GetMenu(main) != nullptr) << "has a menu bar";
}

// The expected state of one control. The place is relative to the parent window, as rectInParent
// gives it.
struct ControlRow {
    int id;
    const wchar_t* className;
    LONG kind; // the low style bits: button kind, or SS_LEFT
    const wchar_t* caption;
    int x, y, width, height;
};

// The order of the rows is itself an expectation: the test walks the window's children in step
// with this table, so a new control belongs at its place in that order.
const ControlRow controlTable[] = {
    {101, L"Button", BS_PUSHBUTTON, L"Start", 300, 15, 100, 25},
    {102, L"Button", BS_PUSHBUTTON, L"Stop", 300, 60, 100, 25},
    {200, L"Button", BS_GROUPBOX, L"Starttag:", 20, 115, 100, 130},
    {210, L"Button", BS_AUTOCHECKBOX, L"Samstag/", 25, 140, 90, 20},
    {211, L"Static", SS_LEFT, L"Sonntag/", 40, 160, 60, 20},
    {212, L"Static", SS_LEFT, L"Feiertag", 40, 180, 60, 20},
    {220, L"Button", BS_AUTOCHECKBOX, L"Werktag", 25, 210, 90, 20},
    {300, L"Button", BS_GROUPBOX, L"Stoptag:", 160, 115, 100, 130},
    {310, L"Button", BS_AUTOCHECKBOX, L"Samstag/", 165, 140, 90, 20},
    {311, L"Static", SS_LEFT, L"Sonntag/", 180, 160, 60, 20},
    {312, L"Static", SS_LEFT, L"Feiertag", 180, 180, 60, 20},
    {320, L"Button", BS_AUTOCHECKBOX, L"Werktag", 165, 210, 90, 20},
    {400, L"Button", BS_GROUPBOX, L"Tarifbereich:", 300, 115, 100, 130},
    {410, L"Button", BS_AUTOCHECKBOX, L"City", 305, 140, 90, 20},
    {420, L"Button", BS_AUTOCHECKBOX, L"Region 50", 305, 165, 90, 20},
    {430, L"Button", BS_AUTOCHECKBOX, L"Region 200", 305, 190, 93, 20},
    {440, L"Button", BS_AUTOCHECKBOX, L"Fern", 305, 215, 90, 20},
};

// WS_GROUP and WS_TABSTOP by kind: buttons both, group boxes and static texts WS_GROUP only,
// check boxes WS_TABSTOP only.
LONG groupAndTabStop(const ControlRow& row) {
    // The class has to be asked first: SS_LEFT and BS_PUSHBUTTON are both 0, so by its kind alone
    // a label would pass for a push button. The string_view makes this a comparison of the
    // characters and not of two pointers.
    if (std::wstring_view(row.className) == L"Static")
        return WS_GROUP;
    if (row.kind == BS_PUSHBUTTON)
        return WS_GROUP | WS_TABSTOP;
    // What is left here is a check box or a group box.
    return row.kind == BS_AUTOCHECKBOX ? WS_TABSTOP : WS_GROUP;
}

// The push button with the focus is drawn as the default button: Enter presses it.
LONG shownKind(const ControlRow& row, bool focused) {
    return row.kind == BS_PUSHBUTTON && focused ? BS_DEFPUSHBUTTON : row.kind;
}

TEST_F(MeterE2E, EachControlHasItsKindCaptionAndPlace) {
    HWND next = GetWindow(main, GW_CHILD);
    // Read once before the loop, because the button that has the focus is expected with a
    // different kind from the one in its row.
    HWND focus = focusedWindow(main);
    for (const ControlRow& row : controlTable) {
        SCOPED_TRACE("control " + std::to_string(row.id));
        HWND c = item(row.id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c, next) << "created in the order of the table";
        next = GetWindow(next, GW_HWNDNEXT);
        EXPECT_EQ(className(c), row.className);
        // The low four bits hold a button's kind, such as 3 for BS_AUTOCHECKBOX and 7 for
        // BS_GROUPBOX. A focused push button must show 1, BS_DEFPUSHBUTTON, in place of 0.
        EXPECT_EQ(style(c) & 0x0F, shownKind(row, c == focus));
        EXPECT_EQ(style(c) & (WS_GROUP | WS_TABSTOP), groupAndTabStop(row));
        EXPECT_EQ(toUtf8(caption(c)), toUtf8(row.caption));
        expectRect(rectInParent(c), row.x, row.y, row.width, row.height);
        EXPECT_TRUE(style(c) & WS_VISIBLE);
        EXPECT_TRUE(style(c) & WS_CHILD);
    }
    // After the loop over the table, next stands on the first child behind the last row. Whatever
    // follows must be an owner-drawn static without a tab stop, so that it stays out of the
    // keyboard's way.
    for (; next; next = GetWindow(next, GW_HWNDNEXT)) {
        SCOPED_TRACE("beyond the seventeen, control " + std::to_string(GetDlgCtrlID(next)));
        EXPECT_EQ(className(next), L"Static") << "only the objects of the drawn texts";
        EXPECT_EQ(style(next) & SS_TYPEMASK, SS_OWNERDRAW);
        EXPECT_FALSE(style(next) & WS_TABSTOP);
    }
    EXPECT_TRUE(isEnabled(item(ID_START_BUTTON)));
    EXPECT_FALSE(isEnabled(item(ID_STOP_BUTTON)));
    for (int id : {210, 220, 310, 320, 420, 430, 440})
        EXPECT_FALSE(isChecked(item(id))) << "box " << id;
    EXPECT_TRUE(isChecked(item(ID_AREA_CITY)));
}

TEST(MeterResources, MenuBarHasTheItemsKeysAndCommands) {
    const auto menu = readMenuResource(meterProgram, L"menu_1");
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[0].text, L"&Datei");
    ASSERT_EQ(menu[0].items.size(), 4u);
    EXPECT_EQ(menu[0].items[0].text, L"&Öffnen...\tF2");
    EXPECT_EQ(menu[0].items[0].command, 101u);
    EXPECT_EQ(menu[0].items[1].text, L"&Speichern\tF3");
    EXPECT_EQ(menu[0].items[1].command, 102u);
    EXPECT_TRUE(menu[0].items[2].separator);
    EXPECT_EQ(menu[0].items[3].text, L"&Beenden");
    EXPECT_EQ(menu[0].items[3].command, 103u);
    EXPECT_EQ(menu[1].text, L"E&xtras");
    ASSERT_EQ(menu[1].items.size(), 4u);
    EXPECT_EQ(menu[1].items[0].text, L"&Tarifrechner...");
    EXPECT_EQ(menu[1].items[0].command, 301u);
    EXPECT_EQ(menu[1].items[1].text, L"&Kostengrenze...");
    EXPECT_EQ(menu[1].items[1].command, 302u);
    EXPECT_TRUE(menu[1].items[2].separator);
    EXPECT_EQ(menu[1].items[3].text, L"&Warnton vor jeder Einheit");
    EXPECT_EQ(menu[1].items[3].command, 303u);
    EXPECT_EQ(menu[2].text, L"&Hilfe");
    ASSERT_EQ(menu[2].items.size(), 3u);
    EXPECT_EQ(menu[2].items[0].text, L"&Hilfe...\tF1");
    EXPECT_EQ(menu[2].items[0].command, 201u);
    EXPECT_TRUE(menu[2].items[1].separator);
    EXPECT_EQ(menu[2].items[2].text, L"&Info über...");
    EXPECT_EQ(menu[2].items[2].command, 202u);
}

TEST(MeterResources, KeysAreF2F3AndF1WithoutShiftCtrlOrAlt) {
    // Loaded as a data file, the program is only mapped for its resources; none of its code runs.
    HMODULE module = LoadLibraryExW(meterProgram.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    HACCEL table = LoadAcceleratorsW(module, L"accelerators_1");
    ASSERT_NE(table, nullptr);
    // Has room for more entries than expected. With space for just three, a surplus entry would be
    // cut off and the count would still be 3.
    ACCEL keys[8];
    const int count = CopyAcceleratorTableW(table, keys, 8);
    ASSERT_EQ(count, 3);
    const WORD expected[][2] = {
        {VK_F2, CM_FILE_OPEN}, {VK_F3, CM_FILE_SAVE}, {VK_F1, CM_HELP_INDEX}};
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(keys[i].key, expected[i][0]);
        EXPECT_EQ(keys[i].cmd, expected[i][1]);
        // FNOINVERT only concerns the highlighting of the menu, so it is masked out. FVIRTKEY must
        // then stand alone, as FSHIFT, FCONTROL and FALT are further bits of the same field.
        EXPECT_EQ(keys[i].fVirt & ~FNOINVERT, FVIRTKEY) << "a virtual key, no Shift, Ctrl or Alt";
    }
    DestroyAcceleratorTable(table);
    FreeLibrary(module);
}

// The caption, the task bar and Explorer each find an image of their own size.
TEST(MeterResources, IconHasAnImageOfEachSizeWindowsShowsWith256Colours) {
    HMODULE module = LoadLibraryExW(meterProgram.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr);
    HRSRC group = FindResourceW(module, L"icon_2", MAKEINTRESOURCEW(14)); // RT_GROUP_ICON
    ASSERT_NE(group, nullptr);
    // The pointer leads into the mapped module and is valid until FreeLibrary, so all reading of
    // the directory happens before that call.
    auto* dir = static_cast<BYTE*>(LockResource(LoadResource(module, group)));
    ASSERT_NE(dir, nullptr);
    const int sizes[] = {16, 32, 48, 64};
    // Byte 4 is the low byte of the directory's image count, which is enough for counts up to 255.
    ASSERT_EQ(dir[4], std::size(sizes)) << "an image per size";
    for (int size : sizes) {
        SCOPED_TRACE("size " + std::to_string(size));
        // Windows returns the image that fits best, even if none has the wanted size. Finding an
        // id therefore proves nothing yet, and the entry's own width and height are compared
        // below.
        const int id = LookupIconIdFromDirectoryEx(dir, TRUE, size, size, LR_DEFAULTCOLOR);
        const BYTE* entry = nullptr;
        // An entry's id begins at its byte 12: for i = 2 that is byte 6 + 28 + 12 = 46 of the
        // directory. Only the low byte is compared, so an id above 255 would find no entry.
        for (int i = 0; i < dir[4]; ++i) // 14-byte entries after the 6-byte header
            if (dir[6 + 14 * i + 12] == id)
                entry = dir + 6 + 14 * i;
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry[0], size) << "the image Windows picks for this size has it";
        EXPECT_EQ(entry[1], size);
        // The colour count is a single byte and cannot hold 256, so 0 stands for 256 or more. The
        // bit depth at byte 6 settles that it is 256.
        EXPECT_EQ(entry[2], 0) << "256 colours";
        EXPECT_EQ(entry[6], 8) << "bits per pixel";
    }
    FreeLibrary(module);
}

TEST_F(MeterE2E, StartRunsTheCallAndStopEndsIt) {
    click(item(ID_START_BUTTON));
    // Both buttons are read without waiting, so the test relies on click returning only after the
    // meter has handled it.
    EXPECT_FALSE(isEnabled(item(ID_START_BUTTON)));
    EXPECT_TRUE(isEnabled(item(ID_STOP_BUTTON)));
    EXPECT_TRUE(waitUntil([&] { return caption(main) == L"Plaudrix  DM 0.12"; }, 1000ms))
        << "caption a second after Start: " << toUtf8(caption(main));

    // The start pair follows today's calendar.
    SYSTEMTIME today;
    GetLocalTime(&today);
    // wDayOfWeek counts from Sunday as 0 to Saturday as 6.
    const bool weekend = today.wDayOfWeek == 0 || today.wDayOfWeek == 6;
    EXPECT_EQ(isChecked(item(ID_START_WEEKEND)), weekend);
    EXPECT_EQ(isChecked(item(ID_START_WORKDAY)), !weekend);

    std::this_thread::sleep_for(1500ms); // let the stop time move on from the start time
    // Has the whole client area painted again before the picture is taken; the pause after it
    // gives the screen time to show the result.
    RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(saveScreenshot(artefactDir / "meter-during-call.bmp"));

    click(item(ID_STOP_BUTTON));
    EXPECT_EQ(caption(main), idleTitle);
    EXPECT_TRUE(isEnabled(item(ID_START_BUTTON)));
    EXPECT_FALSE(isEnabled(item(ID_STOP_BUTTON)));
}

TEST_F(MeterE2E, AreaBoxesExcludeEachOther) {
    struct Step {
        int clicked;
        std::vector<int> checked;
    };
    // The steps build on each other, starting with City ticked. The fourth clicks Region 200 while
    // it is already ticked: this clears it and leaves no area chosen, which the empty list
    // expects.
    const Step steps[] = {{ID_AREA_REGION50, {420}},
                          {ID_AREA_FERN, {440}},
                          {ID_AREA_REGION200, {430}},
                          {ID_AREA_REGION200, {}},
                          {ID_AREA_CITY, {410}}};
    for (const Step& step : steps) {
        click(item(step.clicked));
        std::vector<int> checked;
        for (int id : {410, 420, 430, 440})
            if (isChecked(item(id)))
                checked.push_back(id);
        EXPECT_EQ(checked, step.checked) << "after a click on " << step.clicked;
    }
}

TEST_F(MeterE2E, DayTypePairsAlwaysShowOneBoxOnceSet) {
    struct Pair {
        int weekend, workday;
    };
    // Both boxes of a pair are empty at first. From the first click on, a click on the ticked box
    // does not leave the pair empty but moves the tick to its partner; the areas differ, as there
    // a second click clears the box.
    for (Pair pair :
         {Pair{ID_START_WEEKEND, ID_START_WORKDAY}, Pair{ID_STOP_WEEKEND, ID_STOP_WORKDAY}}) {
        SCOPED_TRACE("pair " + std::to_string(pair.weekend));
        click(item(pair.weekend));
        EXPECT_TRUE(isChecked(item(pair.weekend)));
        EXPECT_FALSE(isChecked(item(pair.workday)));
        click(item(pair.weekend));
        EXPECT_FALSE(isChecked(item(pair.weekend)));
        EXPECT_TRUE(isChecked(item(pair.workday)));
        click(item(pair.workday));
        EXPECT_TRUE(isChecked(item(pair.weekend)));
        EXPECT_FALSE(isChecked(item(pair.workday)));
    }
}

TEST_F(MeterE2E, InfoTwiceOpensTwoInformationWindows) {
    postCommand(main, CM_HELP_ABOUT);
    ASSERT_TRUE(waitUntil([&] { return informationWindows().size() == 1; }));
    postCommand(main, CM_HELP_ABOUT);
    ASSERT_TRUE(waitUntil([&] { return informationWindows().size() == 2; }));
    for (HWND info : informationWindows()) {
        // A window can be found before its controls exist, so the button is awaited before
        // anything is measured.
        ASSERT_TRUE(waitUntil([&] { return control(info, ID_INFO_CLOSE_BUTTON) != nullptr; }));
        expectRect(windowRect(info), 200, 80, 340, 385);
        EXPECT_EQ(GetWindow(info, GW_OWNER), main);
        EXPECT_FALSE(style(info) & WS_SYSMENU);
        EXPECT_FALSE(style(info) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
        HWND button = control(info, ID_INFO_CLOSE_BUTTON);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(style(button) & 0x0F, BS_DEFPUSHBUTTON);
        EXPECT_EQ(style(button) & (WS_GROUP | WS_TABSTOP), WS_GROUP | WS_TABSTOP);
        expectRect(rectInParent(button), 70, 320, 200, 25);
    }
    RedrawWindow(informationWindows()[0], nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    std::this_thread::sleep_for(300ms); // for people to look at: let the screen settle
    EXPECT_TRUE(saveScreenshot(artefactDir / "information-window.bmp"));
    // Which of the two windows comes first in the list does not matter, because afterwards only
    // their number is checked.
    click(control(informationWindows()[0], ID_INFO_CLOSE_BUTTON));
    EXPECT_TRUE(waitUntil([&] { return informationWindows().size() == 1; }));
    EXPECT_TRUE(isEnabled(item(ID_START_BUTTON))) << "the main window stays usable";
}

TEST_F(MeterE2E, F1OpensTheHelpIndexAlsoFromAnInformationWindow) {
    ASSERT_FALSE(helpFile.empty()) << "no help file given";
    ASSERT_TRUE(pressKey(main, VK_F1));
    HWND help = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (help = helpWindow()) != nullptr; }));
    EXPECT_TRUE(waitUntil([&] { return control(help, toolkit::help::topicButtonId) != nullptr; }))
        << "the index lists its first topic";
    std::this_thread::sleep_for(300ms); // for people to look at: let the screen settle
    EXPECT_TRUE(saveScreenshot(artefactDir / "help-index.bmp"));

    // Choosing a topic shows its text in place of the index: here the tariff tables.
    constexpr int tariffTablesTopic = toolkit::help::topicButtonId + 4;
    postClick(control(help, tariffTablesTopic));
    ASSERT_TRUE(waitUntil([&] {
        help = helpWindow();
        return help != nullptr && control(help, toolkit::help::contentsButtonId) != nullptr;
    })) << "no topic window";
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(saveScreenshot(artefactDir / "help-topic.bmp"));
    PostMessageW(help, WM_CLOSE, 0, 0);
    ASSERT_TRUE(waitUntil([&] { return helpWindow() == nullptr; }));

    postCommand(main, CM_HELP_ABOUT);
    ASSERT_TRUE(waitUntil([&] { return informationWindows().size() == 1; }));
    HWND info = informationWindows()[0];
    ASSERT_TRUE(waitUntil([&] { return control(info, ID_INFO_CLOSE_BUTTON) != nullptr; }));
    ASSERT_TRUE(pressKey(info, VK_F1));
    EXPECT_TRUE(waitUntil([&] { return helpWindow() != nullptr; }));
}

TEST_F(MeterE2E, MissingHelpFileIsReportedInGerman) {
    // SetUp has already started a copy with the help file beside it. This call ends that copy and
    // starts another, in a new directory, without the file.
    startMeterCopy(meterProgram, artefactDir / "runs");
    postCommand(main, CM_HELP_INDEX);
    HWND box = waitForMessageBox(meter->id());
    ASSERT_NE(box, nullptr) << "no message about the missing help file";
    const std::string text = toUtf8(messageBoxText(box));
    // The search is case-sensitive: the message has to give the name in lower case, although the
    // fixture copies the file as QZhelp.hlp.
    EXPECT_NE(text.find("qzhelp.hlp"), std::string::npos) << text;
    confirm(box);
    EXPECT_TRUE(waitUntil([&] { return topLevelWindows(meter->id(), {L"", L"#32770"}).empty(); }));
    EXPECT_TRUE(meter->running());
}

TEST_F(MeterE2E, ClosingTheMainWindowWithInformationWindowsOpenEndsTheProgram) {
    postCommand(main, CM_HELP_ABOUT);
    postCommand(main, CM_HELP_ABOUT);
    ASSERT_TRUE(waitUntil([&] { return informationWindows().size() == 2; }));
    // SC_CLOSE is the command that the close button in the title bar and Alt+F4 give. It is
    // posted, so the test does not wait inside the meter's handling of it and can put its own
    // limit on the exit.
    PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0);
    const auto code = meter->waitForExit(3000ms);
    ASSERT_TRUE(code.has_value()) << "still running";
    EXPECT_EQ(*code, 0u);
}

TEST_F(MeterE2E, BeendenDuringACallEndsTheProgramAtOnce) {
    click(item(ID_START_BUTTON));
    // The changed caption shows that the call is running before the exit command is sent. If the
    // meter then stopped to ask a question, the wait below would run out.
    ASSERT_TRUE(waitUntil([&] { return caption(main) != idleTitle; }, 2000ms));
    postCommand(main, CM_FILE_EXIT);
    const auto code = meter->waitForExit(3000ms);
    ASSERT_TRUE(code.has_value()) << "still running";
    EXPECT_EQ(*code, 0u);
}

// What the Tab key visits from Start at rest: Stop is disabled, groups and labels take no
// focus.
constexpr int tabOrderAtRest[] = {ID_START_WEEKEND,  ID_START_WORKDAY, ID_STOP_WEEKEND,
                                  ID_STOP_WORKDAY,   ID_AREA_CITY,     ID_AREA_REGION50,
                                  ID_AREA_REGION200, ID_AREA_FERN,     ID_START_BUTTON};

TEST_F(MeterE2E, AWholeCallByKeyboardAlone) {
    HWND start = item(ID_START_BUTTON);
    HWND stop = item(ID_STOP_BUTTON);
    ASSERT_TRUE(bringToFront(main));
    ASSERT_TRUE(waitForFocus(start)) << "the focus starts on Start";
    EXPECT_FALSE(SendMessageW(start, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)
        << "the focus is shown";
    // Nine presses go once round the window: from Start through the eight check boxes and back to
    // Start. Stop is passed over because it is disabled.
    for (int id : tabOrderAtRest) {
        ASSERT_TRUE(pressKeys(main, {{VK_TAB}}));
        ASSERT_TRUE(waitForFocus(item(id))) << "Tab to " << id;
    }
    // Going back from Start passes the end of the order and lands on Fern. The Tab after it
    // returns to Start, where the Space below has to arrive.
    ASSERT_TRUE(pressKeys(main, {{VK_TAB, VK_SHIFT}}));
    ASSERT_TRUE(waitForFocus(item(ID_AREA_FERN))) << "Shift+Tab goes back";
    ASSERT_TRUE(pressKeys(main, {{VK_TAB}}));
    ASSERT_TRUE(waitForFocus(start));

    ASSERT_TRUE(pressKeys(main, {{VK_SPACE}}));
    EXPECT_TRUE(waitUntil([&] { return !isEnabled(start) && isEnabled(stop); }));
    // Start is disabled by its own click and can no longer take keys. Unless the focus moved to
    // Stop, the next Space would not end the call.
    EXPECT_TRUE(waitForFocus(stop)) << "the focus goes on to Stop";
    EXPECT_TRUE(waitUntil([&] { return caption(main) == L"Plaudrix  DM 0.12"; }))
        << toUtf8(caption(main));

    ASSERT_TRUE(pressKeys(main, {{VK_SPACE}}));
    EXPECT_TRUE(waitUntil([&] { return isEnabled(start) && !isEnabled(stop); }));
    EXPECT_TRUE(waitForFocus(start)) << "and back to Start";
    EXPECT_EQ(caption(main), idleTitle);
}

TEST_F(MeterE2E, ArrowKeysMoveAmongTheAreasAndSpaceChoosesOne) {
    ASSERT_TRUE(bringToFront(main));
    ASSERT_TRUE(waitForFocus(item(ID_START_BUTTON)));
    // Five Tabs from Start pass the four day boxes and reach City, the first area.
    ASSERT_TRUE(pressKeys(main, {{VK_TAB}, {VK_TAB}, {VK_TAB}, {VK_TAB}, {VK_TAB}}));
    ASSERT_TRUE(waitForFocus(item(ID_AREA_CITY)));
    // The arrows run in a ring: Down from Fern comes to City, and Up from City comes back to Fern.
    // Right acts like Down and Left like Up. Each step starts from where the one before it ended.
    const std::pair<WORD, int> steps[] = {
        {VK_DOWN, ID_AREA_REGION50}, {VK_DOWN, ID_AREA_REGION200}, {VK_RIGHT, ID_AREA_FERN},
        {VK_DOWN, ID_AREA_CITY},     {VK_UP, ID_AREA_FERN},        {VK_LEFT, ID_AREA_REGION200}};
    for (const auto& [key, id] : steps) {
        ASSERT_TRUE(pressKeys(main, {{key}}));
        ASSERT_TRUE(waitForFocus(item(id))) << "to " << id;
    }
    ASSERT_TRUE(pressKeys(main, {{VK_SPACE}}));
    EXPECT_TRUE(waitUntil([&] { return isChecked(item(ID_AREA_REGION200)); }));
    // City was ticked when the program started, so choosing Region 200 by Space must clear it just
    // as a click does.
    EXPECT_FALSE(isChecked(item(ID_AREA_CITY)));
}

// Alt+X and K open "Kostengrenze"; a bad entry is refused with a message, "0,12" and Enter set
// the limit. The call's first amount reaches it: the notice appears, read through MSAA from
// this process by its object and where it is drawn, while the call goes on; it stays after
// Stop and goes at the next Start.
TEST_F(MeterE2E, TheCostLimitSetByKeyboardIsReachedByTheCall) {
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    const auto noticeName = [&] { return accessibleByControl(item(ID_COST_LIMIT_NOTICE)).name; };
    const POINT noticeDrawnAt{419, 177};
    ASSERT_TRUE(pressKeys(main, {{'X', VK_MENU}}));
    ASSERT_TRUE(waitUntil([&] { return menuOpen(); })) << "Alt+X opens the Extras menu";
    ASSERT_TRUE(pressKeys(main, {{'K'}}));
    HWND dialog = waitForWindow(meter->id(), {L"Kostengrenze", L""});
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitUntil([&] { return control(dialog, ID_COST_LIMIT_CANCEL) != nullptr; }));
    HWND entry = control(dialog, ID_COST_LIMIT_ENTRY);
    ASSERT_TRUE(waitForFocus(entry));
    EXPECT_EQ(toUtf8(caption(control(dialog, ID_COST_LIMIT_LABEL))), "Warnen ab DM:");

    ASSERT_TRUE(typeText(dialog, L"zw\u00F6lf"));
    ASSERT_TRUE(pressKeys(dialog, {{VK_RETURN}}));
    HWND box = waitForMessageBox(meter->id());
    ASSERT_NE(box, nullptr) << "a bad entry is told";
    EXPECT_NE(messageBoxText(box).find(L"Kostengrenze"), std::wstring::npos);
    confirm(box);
    ASSERT_TRUE(waitForFocus(entry)) << "back in the entry, its text selected";
    ASSERT_TRUE(typeText(dialog, L"0,12"));
    ASSERT_TRUE(pressKeys(dialog, {{VK_RETURN}}));
    ASSERT_TRUE(waitUntil([&] { return !IsWindow(dialog); })) << "OK closes the dialog";
    EXPECT_EQ(noticeName(), L"");

    HWND start = item(ID_START_BUTTON);
    HWND stop = item(ID_STOP_BUTTON);
    ASSERT_TRUE(waitForFocus(start));
    ASSERT_TRUE(pressKeys(main, {{VK_SPACE}}));
    ASSERT_TRUE(waitUntil([&] { return noticeName() == L"Kostengrenze erreicht"; }))
        << "the notice at the first amount: \"" << toUtf8(noticeName()) << "\"";
    const AccessibleFound atNotice = accessibleByHitTest(main, noticeDrawnAt);
    EXPECT_EQ(atNotice.name, L"Kostengrenze erreicht");
    EXPECT_EQ(caption(main), L"Plaudrix  DM 0.12") << "the meter goes on counting";
    EXPECT_TRUE(isEnabled(stop));
    RedrawWindow(main, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_TRUE(saveScreenshot(artefactDir / "meter-cost-limit.bmp"));

    ASSERT_TRUE(waitForFocus(stop));
    ASSERT_TRUE(pressKeys(main, {{VK_SPACE}}));
    ASSERT_TRUE(waitUntil([&] { return isEnabled(start); }));
    EXPECT_EQ(noticeName(), L"Kostengrenze erreicht") << "the notice stays after Stop";
    ASSERT_TRUE(waitForFocus(start));
    ASSERT_TRUE(pressKeys(main, {{VK_SPACE}}));
    ASSERT_TRUE(waitUntil([&] { return noticeName() == L""; })) << "Start takes the notice away";
    CoUninitialize();
}

// Alt+H and the item's letter open the information window, Enter and Escape close it; F1
// opens the help, Escape closes it; Alt+D and B end the program.
TEST_F(MeterE2E, MenuKeysAndTheSecondaryWindowsByKeyboard) {
    for (WORD closingKey : {VK_RETURN, VK_ESCAPE}) {
        ASSERT_TRUE(pressKeys(main, {{'H', VK_MENU}}));
        ASSERT_TRUE(waitUntil([&] { return menuOpen(); })) << "Alt+H opens the Hilfe menu";
        ASSERT_TRUE(pressKeys(main, {{'I'}}));
        ASSERT_TRUE(waitUntil([&] { return informationWindows().size() == 1; }));
        HWND info = informationWindows()[0];
        ASSERT_TRUE(waitUntil([&] { return control(info, ID_INFO_CLOSE_BUTTON) != nullptr; }));
        ASSERT_TRUE(waitForFocus(control(info, ID_INFO_CLOSE_BUTTON)));
        ASSERT_TRUE(pressKeys(info, {{closingKey}}));
        EXPECT_TRUE(waitUntil([&] { return informationWindows().empty(); })) << closingKey;
    }
    if (!helpFile.empty()) {
        ASSERT_TRUE(pressKeys(main, {{VK_F1}}));
        HWND help = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (help = helpWindow()) != nullptr; }));
        ASSERT_TRUE(
            waitUntil([&] { return control(help, toolkit::help::topicButtonId) != nullptr; }));
        ASSERT_TRUE(waitForFocus(control(help, toolkit::help::topicButtonId)))
            << "the focus on the first topic";
        ASSERT_TRUE(pressKeys(help, {{VK_ESCAPE}}));
        EXPECT_TRUE(waitUntil([&] { return helpWindow() == nullptr; }));
    }
    ASSERT_TRUE(pressKeys(main, {{'D', VK_MENU}}));
    ASSERT_TRUE(waitUntil([&] { return menuOpen(); })) << "Alt+D opens the Datei menu";
    ASSERT_TRUE(pressKeys(main, {{'B'}}));
    EXPECT_EQ(meter->waitForExit(), std::optional<DWORD>(0));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has run before this and has taken its own options out of argv, so what
    // remains are the paths. If they cannot be taken, the program ends with 2 and no test starts.
    if (!takeTestArguments(argc, argv,
                           {{"PLAUDRIX.EXE", &meterProgram},
                            {"ARTEFACT_DIR", &artefactDir},
                            {"HELP_FILE", &helpFile, true}}))
        return 2;
    return RUN_ALL_TESTS();
}
