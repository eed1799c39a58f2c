#include "text/cp1252.h"
#include "toolkit/win32/keyboard.h"
#include "toolkit/win32/native.h"

namespace toolkit {

ShowMode Application::startShowMode() const {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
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
    HACCEL table = LoadAcceleratorsW(win32::programInstance(), cp1252::toWide(name).c_str());
    if (table)
        native_->accelerators = table;
    return table != nullptr;
}

int runMessageLoop(Application&) {
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (win32::takenBeforeDispatch(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace toolkit
