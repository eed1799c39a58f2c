// What only the real platform can show: resources, class and window styles, activation.

#include "charset/cp1252_literal.h"
#include "toolkit/conformance/fixture.h"
#include "toolkit/win32/handle.h"
#include "toolkit/win32/testing/clipped_captions.h"
#include "toolkit/win32/window_calls.h"

#include <fstream>

namespace toolkit::conformance {
namespace {

using win32::handleOf;
using Win32Platform = ToolkitConformance;

class MeterLikeWindow : public ProbeWindow {
public:
    MeterLikeWindow() : ProbeWindow(nullptr, "Plaudrix 1997") {
        attributes().style = Style::SystemMenu | Style::MinimizeBox;
        attributes().menu = "menu_1";
    }
    PushButton start{this, 101, "Start", Rect{300, 15, 100, 25}};
    PushButton closeButton{this, 800, "OK", Rect{300, 45, 100, 25}, ButtonKind::Default};
    GroupBox group{this, 200, "Starttag:", Rect{20, 115, 100, 130}};
    CheckBox box{this, 210, "Samstag/", Rect{25, 140, 90, 20}};
    StaticText label{this, 211, "Sonntag/", Rect{40, 160, 60, 20}};
    Edit edit{this, 100, "c:\\plaudrix", Rect{130, 200, 150, 20}, 149};

protected:
    void windowClassHook(WindowClass& windowClass) override {
        ProbeWindow::windowClassHook(windowClass);
        windowClass.icon = "icon_2";
    }
};

// The focus of a control switched off stays in its window, so that the keys (accelerators,
// key hooks) keep reaching it: on the next control by Tab, on the window itself once no
// other control takes it; a focus elsewhere stays where it is.
TEST_F(Win32Platform, AFocusedControlSwitchedOffLeavesTheFocusInItsWindow) {
    auto& window = open<MeterLikeWindow>();
    SetActiveWindow(handleOf(window));
    SetFocus(handleOf(window.start));
    ASSERT_EQ(GetFocus(), handleOf(window.start));
    window.start.setEnabled(false);
    EXPECT_EQ(GetFocus(), handleOf(window.closeButton)) << "the next control by Tab";
    SetFocus(handleOf(window.box));
    window.start.setEnabled(true);
    window.start.setEnabled(false);
    EXPECT_EQ(GetFocus(), handleOf(window.box)) << "the focus elsewhere stays there";
    window.start.setEnabled(true);
    window.closeButton.setEnabled(false);
    window.edit.setEnabled(false);
    window.box.setEnabled(false);
    EXPECT_EQ(GetFocus(), handleOf(window.start)) << "by Tab past the switched-off controls";
    window.start.setEnabled(false);
    EXPECT_EQ(GetFocus(), handleOf(window)) << "no control left to take it";
}

RECT rectInWindow(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

int fontHeight(HWND control) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    if (!font)
        return 0;
    LOGFONTW description{};
    GetObjectW(font, sizeof description, &description);
    return description.lfHeight;
}

std::vector<LONG> edges(const RECT& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// The monitor's scale changed (the window was moved to another monitor, or the user set
// another scale): the window takes the rectangle the platform suggests and lays its controls
// out at the new scale, in the font of that scale; back at 96 DPI all is as it was.
TEST_F(Win32Platform, AScaleChangeMovesTheWindowToTheSuggestedPlaceAndLaysItOutAgain) {
    auto& window = open<MeterLikeWindow>();
    HWND handle = handleOf(window);
    RECT shown;
    GetWindowRect(handle, &shown);
    const RECT startAt96 = rectInWindow(handleOf(window.start));
    const RECT boxAt96 = rectInWindow(handleOf(window.box));
    ASSERT_EQ(edges(startAt96), (std::vector<LONG>{300, 15, 400, 40})) << "the rig runs at 96 DPI";

    RECT suggested{60, 50, 60 + 900, 50 + 700};
    SendMessageW(handle, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    RECT taken;
    GetWindowRect(handle, &taken);
    EXPECT_EQ(edges(taken), edges(suggested));
    EXPECT_EQ(edges(rectInWindow(handleOf(window.start))), (std::vector<LONG>{600, 30, 800, 80}));
    EXPECT_EQ(edges(rectInWindow(handleOf(window.box))), (std::vector<LONG>{50, 280, 230, 320}));
    EXPECT_GT(fontHeight(handleOf(window.box)), 16) << "a font of the new scale";
    EXPECT_GT(fontHeight(handleOf(window.label)), 16);

    SendMessageW(handle, WM_DPICHANGED, MAKEWPARAM(96, 96), reinterpret_cast<LPARAM>(&shown));
    GetWindowRect(handle, &taken);
    EXPECT_EQ(edges(taken), edges(shown));
    EXPECT_EQ(edges(rectInWindow(handleOf(window.start))), edges(startAt96));
    EXPECT_EQ(edges(rectInWindow(handleOf(window.box))), edges(boxAt96));
    EXPECT_EQ(fontHeight(handleOf(window.box)), 0) << "the System font again";
}

// Wider and higher than any screen of the rig: it is moved onto the work area, cut to it, and
// scrolls over the rest, its controls with it.
class OversizedWindow : public ProbeWindow {
public:
    OversizedWindow() : ProbeWindow(nullptr, "Liste") {
        attributes().x = 100;
        attributes().y = 100;
        attributes().width = 5000;
        attributes().height = 3000;
    }
    PushButton farButton{this, 903, "Schließen"_cp1252, Rect{4800, 2800, 100, 25}};
};

TEST_F(Win32Platform, AWindowLargerThanTheWorkAreaIsCutToItAndScrollsOverTheRest) {
    auto& window = open<OversizedWindow>();
    HWND handle = handleOf(window);
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    RECT outer;
    GetWindowRect(handle, &outer);
    EXPECT_EQ(edges(outer), edges(area)) << "moved onto the work area and cut to it";
    const LONG style = GetWindowLongW(handle, GWL_STYLE);
    ASSERT_TRUE(style & WS_HSCROLL);
    ASSERT_TRUE(style & WS_VSCROLL);

    const RECT before = rectInWindow(handleOf(window.farButton));
    SendMessageW(handle, WM_HSCROLL, SB_BOTTOM, 0);
    SendMessageW(handle, WM_VSCROLL, SB_BOTTOM, 0);
    RECT client;
    GetClientRect(handle, &client);
    const RECT after = rectInWindow(handleOf(window.farButton));
    EXPECT_LT(after.left, before.left);
    EXPECT_LE(after.right, client.right) << "scrolled to the end, the far button is in view";
    EXPECT_LE(after.bottom, client.bottom);
    EXPECT_GE(after.top, 0);

    SendMessageW(handle, WM_HSCROLL, SB_TOP, 0);
    SendMessageW(handle, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(edges(rectInWindow(handleOf(window.farButton))), edges(before)) << "and back";
}

TEST_F(Win32Platform, MenuAndIconComeFromTheResourcesByName) {
    auto& window = open<MeterLikeWindow>();
    HMENU menu = GetMenu(handleOf(window));
    ASSERT_NE(menu, nullptr);
    wchar_t item[64] = {};
    GetMenuStringW(menu, 101, item, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(item), L"&Öffnen...\tF2");
    HICON icon = reinterpret_cast<HICON>(GetClassLongPtrW(handleOf(window), GCLP_HICON));
    EXPECT_EQ(icon, LoadIconW(GetModuleHandleW(nullptr), L"icon_2"));
    EXPECT_NE(icon, nullptr);
    EXPECT_EQ(reinterpret_cast<HBRUSH>(GetClassLongPtrW(handleOf(window), GCLP_HBRBACKGROUND)),
              GetStockObject(WHITE_BRUSH));
}

// The check mark is the menu's own: what the window reads back is what the menu bar shows.
TEST_F(Win32Platform, AMenuItemShowsTheCheckMarkAsSet) {
    auto& window = open<MeterLikeWindow>();
    HMENU menu = GetMenu(handleOf(window));
    ASSERT_NE(menu, nullptr);
    const auto shownChecked = [&](UINT id) {
        return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    window.setMenuItemChecked(103, true);
    EXPECT_TRUE(shownChecked(103));
    EXPECT_FALSE(shownChecked(101)) << "only the item named";
    EXPECT_TRUE(window.menuItemChecked(103));
    EXPECT_FALSE(window.menuItemChecked(101));
    window.setMenuItemChecked(103, false);
    EXPECT_FALSE(shownChecked(103));
    EXPECT_FALSE(window.menuItemChecked(103));
    EXPECT_FALSE(window.menuItemChecked(999)) << "an item the menu lacks";
}

TEST_F(Win32Platform, WindowsAndControlsCarryThePlatformStyles) {
    auto& window = open<MeterLikeWindow>();
    window.box.setFocus(); // off the push buttons, which show the kind they were made as
    struct Row {
        Window* window;
        const wchar_t* className;
        DWORD style;
        DWORD mask;
    };
    const DWORD child = WS_CHILD | WS_VISIBLE;
    const Row rows[] = {
        {&window.start, L"Button", child | WS_GROUP | WS_TABSTOP | BS_PUSHBUTTON, 0xFFFF000F},
        {&window.closeButton, L"Button", child | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON,
         0xFFFF000F},
        {&window.group, L"Button", child | WS_GROUP | BS_GROUPBOX, 0xFFFF000F},
        {&window.box, L"Button", child | WS_TABSTOP | BS_AUTOCHECKBOX, 0xFFFF000F},
        {&window.label, L"Static", child | WS_GROUP | SS_LEFT, 0xFFFF001F},
        // The edit takes WS_BORDER out of its style and draws the border itself.
        {&window.edit, L"Edit", child | WS_GROUP | WS_TABSTOP | ES_AUTOHSCROLL,
         0xFFFF00FF & ~(WS_CLIPSIBLINGS | WS_BORDER)},
        {&window, nullptr, WS_SYSMENU | WS_MINIMIZEBOX | WS_CAPTION,
         WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME | WS_CAPTION | WS_CHILD},
    };
    for (const Row& row : rows) {
        HWND handle = handleOf(*row.window);
        DWORD style = static_cast<DWORD>(GetWindowLongW(handle, GWL_STYLE));
        EXPECT_EQ(style & row.mask, row.style & row.mask) << row.window->caption();
        if (row.className) {
            wchar_t className[32] = {};
            GetClassNameW(handle, className, 32);
            EXPECT_EQ(std::wstring(className), row.className) << row.window->caption();
        }
    }
}

// The colours of a control's client area as it is on the screen now.
std::vector<COLORREF> shownPixels(const Window& control) {
    HWND handle = handleOf(control);
    UpdateWindow(handle);
    RECT client{};
    GetClientRect(handle, &client);
    HDC dc = GetDC(handle);
    std::vector<COLORREF> colours;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            colours.push_back(GetPixel(dc, x, y));
    ReleaseDC(handle, dc);
    return colours;
}

TEST_F(Win32Platform, TheFocusIsDrawnFromTheStart) {
    auto& window = open<MeterLikeWindow>();
    probe().activate(window);
    ASSERT_EQ(GetFocus(), handleOf(window.start));
    for (const Control* control : std::initializer_list<const Control*>{&window.start, &window.box})
        EXPECT_FALSE(SendMessageW(handleOf(*control), WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS);
    const std::vector<COLORREF> withoutFocus = shownPixels(window.box);
    window.box.setFocus();
    EXPECT_NE(shownPixels(window.box), withoutFocus) << "the focus rectangle shows";
}

// The check of the programs' captions, measured in the system font the controls draw with.
TEST_F(Win32Platform, CaptionsWiderThanTheirControlsAreFound) {
    class Captions : public ProbeWindow {
    public:
        Captions() : ProbeWindow(nullptr, "Beschriftungen") {}
        CheckBox narrowBox{this, 430, "Region 200", Rect{10, 10, 90, 20}};
        CheckBox wideBox{this, 431, "Region 200", Rect{10, 40, 93, 20}};
        PushButton narrowButton{this, 903, "Schließen"_cp1252, Rect{10, 70, 60, 25}};
        PushButton wideButton{this, 904, "Schließen"_cp1252, Rect{10, 100, 100, 25}};
        GroupBox narrowGroup{this, 400, "Tarifbereich:", Rect{150, 10, 90, 100}};
        GroupBox wideGroup{this, 401, "Tarifbereich:", Rect{150, 120, 100, 100}};
        StaticText label{this, 211, "Sonntag/", Rect{260, 10, 60, 20}};
        StaticText narrowLabel{this, 212, "Sonntag/", Rect{260, 40, 50, 20}};
        Edit edit{this, 100, "c:\\plaudrix\\ein\\sehr\\langer\\pfad", Rect{260, 70, 40, 20}, 149};
    };
    auto& window = open<Captions>();
    std::vector<int> clipped;
    for (const auto& caption : win32::testing::clippedCaptions(window))
        clipped.push_back(caption.controlId);
    EXPECT_EQ(clipped, (std::vector<int>{430, 903, 400, 212}))
        << win32::testing::describe(win32::testing::clippedCaptions(window));
}

TEST_F(Win32Platform, ShowingWithoutActivatingLeavesTheActiveWindow) {
    auto& active = open<MeterLikeWindow>();
    auto& other = open<ProbeWindow>(nullptr, "Hinten");
    other.show(ShowMode::Hidden);
    SetActiveWindow(handleOf(active));
    ASSERT_EQ(GetActiveWindow(), handleOf(active));
    other.showWithoutActivating();
    probe().settle();
    EXPECT_TRUE(IsWindowVisible(handleOf(other)));
    EXPECT_EQ(GetActiveWindow(), handleOf(active));
}

// The toolkit leaves a caption alone that the window shows already; one changed behind its
// back is set again all the same.
TEST_F(Win32Platform, ACaptionChangedOutsideTheToolkitIsSetAgain) {
    auto& window = open<ProbeWindow>(nullptr, "Plaudrix 1997");
    window.setCaption("Plaudrix 1997  DM 0.12");
    SetWindowTextW(handleOf(window), L"Plaudrix 1997  DM 9.99");
    window.setCaption("Plaudrix 1997  DM 0.12");
    EXPECT_EQ(probe().shownCaption(window), "Plaudrix 1997  DM 0.12");
    window.setCaption("Plaudrix 1997  DM 0.12");
    EXPECT_EQ(probe().shownCaption(window), "Plaudrix 1997  DM 0.12");
}

// Where LOAD_LIBRARY_SEARCH_SYSTEM32 is unknown, a system library is loaded by its full path:
// a file of that name beside the program (first in the search by name) or in the current
// directory is never taken, with either set of functions.
TEST(SystemLibrary, IsLoadedFromTheSystemDirectoryNeverFromBesideTheProgram) {
    const char* name = "avifil32.dll"; // a system library this test program does not load
    ASSERT_EQ(GetModuleHandleA(name), nullptr);
    char program[MAX_PATH];
    std::string directory(program, GetModuleFileNameA(nullptr, program, MAX_PATH));
    directory.resize(directory.find_last_of('\\'));
    const std::string impostor = directory + "\\" + name;
    std::ofstream(impostor) << "no library";
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    SetCurrentDirectoryA(directory.c_str());
    char system[MAX_PATH];
    const std::string systemDirectory(system, GetSystemDirectoryA(system, MAX_PATH));
    const bool ansiOfTheRun = win32text::ansiFunctions();
    for (const bool ansi : {false, true}) {
        SCOPED_TRACE(ansi ? "A functions" : "W functions");
        win32text::useAnsiFunctions(ansi);
        HMODULE library = win32::loadSystemLibraryByPath(name);
        ASSERT_NE(library, nullptr);
        char path[MAX_PATH];
        const std::string loaded(path, GetModuleFileNameA(library, path, MAX_PATH));
        EXPECT_EQ(CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, loaded.c_str(), -1,
                                 (systemDirectory + "\\" + name).c_str(), -1),
                  CSTR_EQUAL)
            << loaded;
        FreeLibrary(library);
    }
    win32text::useAnsiFunctions(ansiOfTheRun);
    SetCurrentDirectoryA(previous);
    DeleteFileA(impostor.c_str());
}

} // namespace
} // namespace toolkit::conformance
