#include "toolkit/win32/native.h"
#include "toolkit/win32/text.h"

namespace toolkit {

Application::Application() : native_(std::make_unique<NativeApplication>()) {
    setCurrentApplication(this);
}

Application::~Application() {
    mainWindow_.reset();
    if (currentApplication() == this)
        setCurrentApplication(nullptr);
}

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
    HACCEL table = LoadAcceleratorsW(win32::programInstance(), win32::toUtf16(name).c_str());
    if (table)
        native_->accelerators = table;
    return table != nullptr;
}

int runMessageLoop(Application& application) {
    HACCEL accelerators = WindowAccess::native(application)->accelerators;
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        Window* main = application.mainWindow();
        HWND mainHandle = main ? win32::handleOf(*main) : nullptr;
        if (win32::offerKey(message))
            continue;
        if (accelerators && mainHandle && TranslateAcceleratorW(mainHandle, accelerators, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

} // namespace toolkit
