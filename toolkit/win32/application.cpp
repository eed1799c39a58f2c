#include "toolkit/win32/keyboard.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/window_calls.h"

namespace toolkit {

ShowMode Application::startShowMode() const {
    // Only the show mode is read: the ANSI form serves every system.
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    // wShowWindow has a meaning only when this flag is set.
    if (!(startup.dwFlags & STARTF_USESHOWWINDOW))
        return ShowMode::Normal;
    switch (startup.wShowWindow) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        return ShowMode::Minimized;
    case SW_SHOWMAXIMIZED:
        return ShowMode::Maximized;
    default:
        return ShowMode::Normal;
    }
}

bool Application::loadAccelerators(const char* name) {
    HACCEL table = win32::loadAccelerators(name);
    // A failed load leaves the table already in use untouched.
    if (table)
        native_->accelerators = table;
    return table != nullptr;
}

int runMessageLoop(Application&) {
    MSG message{};
    while (win32::getMessage(message)) {
        // Must come before TranslateMessage, or a key already used up would still produce a
        // character message.
        if (win32::takenBeforeDispatch(message))
            continue;
        TranslateMessage(&message);
        win32::dispatchMessage(message);
    }
    // WM_QUIT carries the exit code given to PostQuitMessage here.
    return static_cast<int>(message.wParam);
}

} // namespace toolkit
