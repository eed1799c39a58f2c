#include "toolkit/message_box.h"
#include "toolkit/win32/dc_surface.h"
#include "toolkit/win32/keyboard.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/unexpected_failure.h"
#include "toolkit/win32/window_calls.h"

#include <exception>
#include <string>

namespace toolkit::win32 {

namespace {

static_assert(enterCommandId == IDOK && escapeCommandId == IDCANCEL,
              "the platform's dialog keys send the commands kept for Enter and Escape");

Window* bound(HWND handle) {
    return reinterpret_cast<Window*>(windowLong(handle, GWLP_USERDATA));
}

void bind(HWND handle, LPARAM createParameters) {
    // CREATESTRUCTA and CREATESTRUCTW hold the creation parameter in the same place.
    auto* creation = reinterpret_cast<CREATESTRUCTW*>(createParameters);
    auto* window = static_cast<Window*>(creation->lpCreateParams);
    setWindowLong(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    WindowAccess::native(*window)->handle = handle;
}

void unbind(Window& window, HWND handle) {
    setWindowLong(handle, GWLP_USERDATA, 0);
    WindowAccess::native(window)->handle = nullptr;
    forgetControlHandles(window);
}

bool notificationOf(const Control& control, WORD code, Notification& notification) {
    switch (control.kind()) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::CheckBox:
        notification = Notification::Clicked;
        return code == BN_CLICKED;
    case ControlKind::Edit:
        notification = Notification::Changed;
        return code == EN_CHANGE;
    default:
        return false;
    }
}

// A command without a control: a menu item, an accelerator, or Enter and Escape as
// IsDialogMessage sends them when no button takes them.
void handleControllessCommand(Window& window, int id) {
    if (id == escapeCommandId)
        WindowAccess::onEscape(window);
    else if (id != enterCommandId)
        WindowAccess::onCommand(window, id);
}

void handleCommand(Window& window, WPARAM wParam, LPARAM lParam) {
    int id = LOWORD(wParam);
    DispatchScope scope(window, false);
    if (lParam == 0) {
        handleControllessCommand(window, id);
        return;
    }
    Control* control = findControl(window, id);
    if (control && control->kind() == ControlKind::Edit && HIWORD(wParam) == EN_SETFOCUS)
        showDefaultButton(window);
    Notification notification;
    if (control && notificationOf(*control, HIWORD(wParam), notification))
        notifyControl(window, id, notification);
}

// The focus of a top-level window is kept while it is inactive and comes back to the same
// control, as in a dialog box. False where the platform's default is to run.
bool handleActivation(Window& window, WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        rememberFocus(window);
        return false;
    }
    return !HIWORD(wParam) && restoreFocus(window);
}

// Static texts, check boxes and group boxes paint their background with the brush of the
// window they stand on, so they sit on its white instead of grey patches.
LRESULT controlColour(HWND handle, HDC dc) {
    auto* brush = reinterpret_cast<HBRUSH>(classLong(handle, GCLP_HBRBACKGROUND));
    if (brush != static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)))
        return 0;
    SetBkColor(dc, RGB(255, 255, 255));
    return reinterpret_cast<LRESULT>(brush);
}

bool liesAbove(HWND window, HWND other) {
    for (HWND above = GetWindow(other, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV))
        if (above == window)
            return true;
    return false;
}

// Posted to an owner to put its owned windows back in front of it.
constexpr UINT ownedToFrontMessage = WM_APP + 0x19;

// An owned window stays in front of its owner. Windows keeps it so; Wine raises a window that
// is clicked on, on its title bar too, without its owned windows, at moments the program is
// not told of. So an owner puts its owned windows back in front of it whenever the mouse is
// over it, once it has handled its activation, and when a move of it by the mouse ends: while
// it moves, the mouse is its own and it hears nothing of the mouse being over it.
void keepOwnedInFront(Window& owner, HWND ownerHandle) {
    for (Window* child : WindowAccess::children(owner)) {
        HWND owned = dynamic_cast<Control*>(child) ? nullptr : handleOf(*child);
        if (!owned || !IsWindowVisible(owned) || liesAbove(owned, ownerHandle))
            continue;
        HWND above = GetWindow(ownerHandle, GW_HWNDPREV);
        SetWindowPos(owned, above ? above : HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// The window that a click into the client area is to activate instead of this one, if any.
HWND windowForClick(Window& window) {
    DispatchScope scope(window, false);
    Window* target = WindowAccess::windowForClick(window);
    HWND handle = target ? handleOf(*target) : nullptr;
    return handle && IsWindowVisible(handle) && IsWindowEnabled(handle) ? handle : nullptr;
}

// A drawn text's paint hook draws on the control's own device context, on white.
bool drawControl(Window& window, const DRAWITEMSTRUCT& item) {
    Control* control = findControl(window, static_cast<int>(item.CtlID));
    if (!control || control->kind() != ControlKind::DrawnText)
        return false;
    FillRect(item.hDC, &item.rcItem, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DispatchScope scope(window, true);
    DcSurface surface(item.hDC, WindowAccess::native(*control)->scale);
    WindowAccess::paintHook(*control, surface);
    return true;
}

void handlePaint(Window& window, HWND handle) {
    DispatchScope scope(window, true); // ends after EndPaint: a delayed destroy runs then
    PaintDc paint(handle);
    DcSurface surface(paint.dc(), WindowAccess::native(window)->scale,
                      WindowAccess::native(window)->scrolled);
    WindowAccess::paintHook(window, surface);
}

LRESULT handleMessage(Window& window, HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        handlePaint(window, handle);
        return 0;
    case WM_COMMAND:
        handleCommand(window, wParam, lParam);
        return 0;
    case WM_DRAWITEM:
        if (drawControl(window, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)))
            return TRUE;
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (LRESULT brush = controlColour(handle, reinterpret_cast<HDC>(wParam)))
            return brush;
        break;
    case WM_TIMER: {
        DispatchScope scope(window, false);
        WindowAccess::onTimer(window, static_cast<int>(wParam));
        return 0;
    }
    case WM_CLOSE: {
        DispatchScope scope(window, false);
        WindowAccess::onCloseRequest(window);
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE)
            postMessage(handle, ownedToFrontMessage, 0, 0);
        if (handleActivation(window, wParam))
            return 0;
        break;
    case WM_EXITSIZEMOVE:
        postMessage(handle, ownedToFrontMessage, 0, 0);
        break;
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) == handle)
            keepOwnedInFront(window, handle);
        break;
    case ownedToFrontMessage:
        keepOwnedInFront(window, handle);
        return 0;
    case WM_MOUSEACTIVATE:
        if (HWND target = LOWORD(lParam) == HTCLIENT ? windowForClick(window) : nullptr) {
            SetForegroundWindow(target);
            return MA_NOACTIVATEANDEAT;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        if (HWND target = windowForClick(window)) {
            SetForegroundWindow(target);
            return 0;
        }
        break;
    case WM_SETFOCUS:
        if (restoreFocus(window))
            return 0;
        break;
    case WM_HSCROLL:
    case WM_VSCROLL:
        if (lParam != 0)
            break;
        scrollWindow(window, message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
        return 0;
    case WM_DPICHANGED:
        layOutAgain(window, ScreenScale(HIWORD(wParam)), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_NEXTDLGCTL:
        moveFocusAsAsked(window, wParam, lParam);
        return 0;
    case DM_GETDEFID:
        return enterButtonId(window);
    case WM_DESTROY:
        if (dispatchState(window).isMainWindow)
            PostQuitMessage(0);
        break;
    case WM_NCDESTROY:
        unbind(window, handle);
        break;
    }
    return defaultProcedure(handle, message, wParam, lParam);
}

} // namespace

void endAfterUnexpectedFailure(const char* what) {
    std::string text = "Ein unerwarteter Fehler ist aufgetreten; das Programm wird beendet.";
    if (what && *what)
        text += std::string("\n\n") + what;
    stopMessageBox(text);
    exitProgram(255);
}

namespace {

// Runs a part of the program's own code for the platform: nothing may cross back into it, so an
// unexpected failure ends the program after telling the user. The shipped programs are built
// without exceptions (their run-time ends the program where the library reports a failure);
// the test programs have them.
template <class Call> auto guarded(Call call) {
#if __cpp_exceptions
    try {
        return call();
    } catch (const std::exception& failure) {
        endAfterUnexpectedFailure(failure.what());
    } catch (...) {
        endAfterUnexpectedFailure(nullptr);
    }
#else
    return call();
#endif
}

} // namespace

bool offerKey(Window& window, int virtualKey) {
    return guarded([&] {
        DispatchScope scope(window, false);
        return WindowAccess::onKey(window, virtualKey);
    });
}

LRESULT CALLBACK windowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        bind(handle, lParam);
    Window* window = bound(handle);
    if (!window)
        return defaultProcedure(handle, message, wParam, lParam);
    return guarded([&] { return handleMessage(*window, handle, message, wParam, lParam); });
}

Window* boundWindow(HWND handle) {
    if (classLong(handle, GCLP_WNDPROC) != reinterpret_cast<ULONG_PTR>(windowProcedure))
        return nullptr;
    return bound(handle);
}

} // namespace toolkit::win32
