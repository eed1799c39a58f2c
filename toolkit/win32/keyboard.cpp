#include "toolkit/win32/keyboard.h"

#include "toolkit/common/keyboard_rules.h"
#include "toolkit/keys.h"
#include "toolkit/win32/window_calls.h"

namespace toolkit::win32 {

static_assert(keys::keyLeft == VK_LEFT && keys::keyUp == VK_UP && keys::keyRight == VK_RIGHT &&
                  keys::keyDown == VK_DOWN,
              "the toolkit's key codes are the platform's");

namespace {

// The arrow keys move within a group; an edit keeps them for its caret.
bool movedWithinGroup(Window& window, const MSG& message) {
    const std::optional<Direction> direction = arrowDirection(static_cast<int>(message.wParam));
    if (!direction)
        return false;
    Control* focus = controlOf(window, message.hwnd);
    if (!focus || focus->kind() == ControlKind::Edit)
        return false;
    Control* next = nextGroupControl(window, *focus, *direction);
    if (next != focus)
        giveFocus(window, *next);
    return true;
}

// The top-level window a window belongs to: its last parent that is no child window. (GetAncestor
// with GA_ROOT does this from Windows 98 and NT 4.0 SP4 on.)
HWND rootOf(HWND handle) {
    while (windowLong(handle, GWL_STYLE) & WS_CHILD) {
        HWND parent = GetParent(handle);
        if (!parent)
            break;
        handle = parent;
    }
    return handle;
}

// The top-level toolkit window a key message is for (typed into it or one of its controls),
// or nullptr.
Window* keyboardWindowOf(const MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST || !message.hwnd)
        return nullptr;
    HWND root = rootOf(message.hwnd);
    return root ? boundWindow(root) : nullptr;
}

// Keys for a window of the toolkit (or one of its controls) go through IsDialogMessage: Tab,
// Enter, Escape; the arrow keys follow the toolkit's own groups.
bool handledAsDialogKey(Window& window, MSG& message) {
    if (message.message == WM_KEYDOWN && movedWithinGroup(window, message))
        return true;
    const bool tab = message.message == WM_KEYDOWN && message.wParam == VK_TAB;
    const bool taken = isDialogMessage(handleOf(window), message);
    // The platform's Tab leaves no default button drawn when the focus lands off the buttons.
    if (tab)
        showDefaultButton(window);
    return taken;
}

} // namespace

} // namespace toolkit::win32

namespace toolkit::keys {

bool modifierHeld(KeyModifier modifier) {
    switch (modifier) {
    case KeyModifier::Shift:
        return GetKeyState(VK_SHIFT) < 0;
    case KeyModifier::Alt:
        return GetKeyState(VK_MENU) < 0;
    case KeyModifier::Control:
        return GetKeyState(VK_CONTROL) < 0;
    case KeyModifier::None:
        break;
    }
    return false;
}

} // namespace toolkit::keys

namespace toolkit::win32 {

bool takenBeforeDispatch(MSG& message) {
    Window* window = keyboardWindowOf(message);
    if (window && message.message == WM_KEYDOWN &&
        offerKey(*window, static_cast<int>(message.wParam)))
        return true;
    Application* application = currentApplication();
    Window* main = application ? application->mainWindow() : nullptr;
    HACCEL accelerators = application ? WindowAccess::native(*application)->accelerators : nullptr;
    HWND mainHandle = main ? handleOf(*main) : nullptr;
    if (accelerators && mainHandle && translateAccelerator(mainHandle, accelerators, message))
        return true;
    return window && handledAsDialogKey(*window, message);
}

Control* controlOf(Window& window, HWND handle) {
    if (!handle || GetParent(handle) != handleOf(window))
        return nullptr;
    Control* control = findControl(window, GetDlgCtrlID(handle));
    return control && handleOf(*control) == handle ? control : nullptr;
}

Control* focusedControl(Window& window) {
    return controlOf(window, GetFocus());
}

void giveFocus(Window& window, Control& control) {
    HWND handle = handleOf(control);
    if (control.kind() == ControlKind::Edit)
        sendMessage(handle, EM_SETSEL, 0, -1);
    SetFocus(handle);
    showDefaultButton(window);
}

void showDefaultButton(Window& window) {
    const Control* focus = focusedControl(window);
    for (Window* child : WindowAccess::children(window)) {
        auto* button = dynamic_cast<Control*>(child);
        if (!button || !isPushButton(*button) || !handleOf(*button))
            continue;
        const DWORD wanted =
            drawnAsDefault(window, *button, focus) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
        const auto shown = static_cast<DWORD>(windowLong(handleOf(*button), GWL_STYLE));
        if ((shown & BS_TYPEMASK) != wanted)
            sendMessage(handleOf(*button), BM_SETSTYLE, wanted, TRUE);
    }
}

void rememberFocus(Window& window) {
    if (Control* focus = focusedControl(window))
        WindowAccess::native(window)->lastFocus = handleOf(*focus);
}

bool restoreFocus(Window& window) {
    Control* target = controlOf(window, WindowAccess::native(window)->lastFocus);
    if (!target || !canTakeFocus(*target))
        target = firstTabControl(window);
    if (!target)
        return false;
    giveFocus(window, *target);
    return true;
}

void disableControl(Control& control) {
    HWND handle = handleOf(control);
    Window* window = WindowAccess::parent(control);
    const bool focused = window && GetFocus() == handle;
    Control* next = focused ? nextTabControl(*window, &control, Direction::Forward) : nullptr;
    const bool passedOn = next && next != &control;
    // Before the control goes off: the platform leaves the focus of a disabled window nowhere.
    if (passedOn)
        giveFocus(*window, *next);
    EnableWindow(handle, FALSE);
    // After: the window, given the focus, hands it to its first control by Tab, which this
    // control was as long as it was on.
    if (focused && !passedOn)
        SetFocus(handleOf(*window));
}

void moveFocusAsAsked(Window& window, WPARAM wParam, LPARAM lParam) {
    Control* target = LOWORD(lParam)
                          ? controlOf(window, reinterpret_cast<HWND>(wParam))
                          : nextTabControl(window, focusedControl(window),
                                           wParam ? Direction::Backward : Direction::Forward);
    if (target && canTakeFocus(*target))
        giveFocus(window, *target);
}

LRESULT enterButtonId(Window& window) {
    Control* button = enterButton(window, focusedControl(window));
    return button ? MAKELRESULT(button->id(), DC_HASDEFID) : 0;
}

} // namespace toolkit::win32
