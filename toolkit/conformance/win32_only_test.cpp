// What only the real platform can show: resources, class and window styles, activation.

#include "toolkit/conformance/fixture.h"
#include "toolkit/win32/handle.h"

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
    PushButton start{this, 101, "Start", 300, 15, 100, 25};
    PushButton closeButton{this, 800, "OK", 300, 45, 100, 25, ButtonKind::Default};
    GroupBox group{this, 200, "Starttag:", 20, 115, 100, 130};
    CheckBox box{this, 210, "Samstag/", 25, 140, 90, 20};
    StaticText label{this, 211, "Sonntag/", 40, 160, 60, 20};
    Edit edit{this, 100, "c:\\plaudrix", 130, 200, 150, 20, 149};

protected:
    void windowClassHook(WindowClass& windowClass) override {
        ProbeWindow::windowClassHook(windowClass);
        windowClass.icon = "icon_2";
    }
};

TEST_F(Win32Platform, AFocusedControlSwitchedOffGivesTheFocusToItsWindow) {
    auto& window = open<MeterLikeWindow>();
    SetActiveWindow(handleOf(window));
    SetFocus(handleOf(window.start));
    ASSERT_EQ(GetFocus(), handleOf(window.start));
    window.start.setEnabled(false);
    EXPECT_EQ(GetFocus(), handleOf(window));
    SetFocus(handleOf(window.closeButton));
    window.start.setEnabled(true);
    window.start.setEnabled(false);
    EXPECT_EQ(GetFocus(), handleOf(window.closeButton)) << "the focus elsewhere stays there";
}

TEST_F(Win32Platform, MenuAndIconComeFromTheResourcesByName) {
    auto& window = open<MeterLikeWindow>();
    HMENU menu = GetMenu(handleOf(window));
    ASSERT_NE(menu, nullptr);
    wchar_t item[64] = {};
    GetMenuStringW(menu, 101, item, 64, MF_BYCOMMAND);
    EXPECT_EQ(std::wstring(item), L"&\u00D6ffnen...\tF2");
    HICON icon = reinterpret_cast<HICON>(GetClassLongPtrW(handleOf(window), GCLP_HICON));
    EXPECT_EQ(icon, LoadIconW(GetModuleHandleW(nullptr), L"icon_2"));
    EXPECT_NE(icon, nullptr);
    EXPECT_EQ(reinterpret_cast<HBRUSH>(GetClassLongPtrW(handleOf(window), GCLP_HBRBACKGROUND)),
              GetStockObject(WHITE_BRUSH));
}

TEST_F(Win32Platform, WindowsAndControlsCarryThePlatformStyles) {
    auto& window = open<MeterLikeWindow>();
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

} // namespace
} // namespace toolkit::conformance
