#include "toolkit/win32/dc_surface.h"
#include "toolkit/win32/native.h"

#include <exception>
#include <string>

namespace toolkit::win32 {

namespace {

Window* boundWindow(HWND handle) {
    return reinterpret_cast<Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
}

void bind(HWND handle, LPARAM createParameters) {
    auto* creation = reinterpret_cast<CREATESTRUCTW*>(createParameters);
    auto* window = static_cast<Window*>(creation->lpCreateParams);
    SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    WindowAccess::native(*window)->handle = handle;
}

void unbind(Window& window, HWND handle) {
    SetWindowLongPtrW(handle, GWLP_USERDATA, 0);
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

void handleCommand(Window& window, WPARAM wParam, LPARAM lParam) {
    int id = LOWORD(wParam);
    DispatchScope scope(window, false);
    if (lParam == 0) { // a menu item or an accelerator
        WindowAccess::onCommand(window, id);
        return;
    }
    Control* control = findControl(window, id);
    Notification notification;
    if (control && notificationOf(*control, HIWORD(wParam), notification))
        notifyControl(window, id, notification);
}

// Static texts, check boxes and group boxes paint their background with the brush of the
// window they stand on, so they sit on its white instead of grey patches.
LRESULT controlColour(HWND handle, HDC dc) {
    auto* brush = reinterpret_cast<HBRUSH>(GetClassLongPtrW(handle, GCLP_HBRBACKGROUND));
    if (brush != static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)))
        return 0;
    SetBkColor(dc, RGB(255, 255, 255));
    return reinterpret_cast<LRESULT>(brush);
}

void handlePaint(Window& window, HWND handle) {
    DispatchScope scope(window, true); // ends after EndPaint: a delayed destroy runs then
    PaintDc paint(handle);
    DcSurface surface(paint.dc());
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
        window.close();
        return 0;
    }
    case WM_DESTROY:
        if (dispatchState(window).isMainWindow)
            PostQuitMessage(0);
        break;
    case WM_NCDESTROY:
        unbind(window, handle);
        break;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

// Nothing may cross the window procedure: an unexpected failure ends the program after
// telling the user.
[[noreturn]] void endAfterUnexpectedFailure(const char* what) {
    std::string text = "Ein unerwarteter Fehler ist aufgetreten; das Programm wird beendet.";
    if (what && *what)
        text += std::string("\n\n") + what;
    stopMessageBox(text);
    exitProgram(255);
}

} // namespace

bool offerKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || !message.hwnd)
        return false;
    HWND top = GetAncestor(message.hwnd, GA_ROOT);
    if (!top || GetWindowLongPtrW(top, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(windowProcedure))
        return false; // not one of the toolkit's windows
    Window* window = boundWindow(top);
    if (!window)
        return false;
    try {
        DispatchScope scope(*window, false);
        return WindowAccess::onKey(*window, static_cast<int>(message.wParam));
    } catch (const std::exception& failure) {
        endAfterUnexpectedFailure(failure.what());
    } catch (...) {
        endAfterUnexpectedFailure(nullptr);
    }
}

LRESULT CALLBACK windowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE)
        bind(handle, lParam);
    Window* window = boundWindow(handle);
    if (!window)
        return DefWindowProcW(handle, message, wParam, lParam);
    try {
        return handleMessage(*window, handle, message, wParam, lParam);
    } catch (const std::exception& failure) {
        endAfterUnexpectedFailure(failure.what());
    } catch (...) {
        endAfterUnexpectedFailure(nullptr);
    }
}

} // namespace toolkit::win32
