#include "toolkit/attention.h"

#include "toolkit/win32/native.h"

namespace toolkit {

namespace {

// The caption and the taskbar button flash this often, at the caret's blink rate.
constexpr UINT flashCount = 5;

using FlashWindowExFunction = BOOL(WINAPI*)(PFLASHWINFO);

// FlashWindowEx (Windows 98 and 2000 on), or nullptr where the system lacks it.
FlashWindowExFunction flashWindowEx() {
    HMODULE user = GetModuleHandleA("user32.dll");
    return user ? reinterpret_cast<FlashWindowExFunction>(
                      reinterpret_cast<void*>(GetProcAddress(user, "FlashWindowEx")))
                : nullptr;
}

} // namespace

// Windows 95 and NT 4.0 flash only once, by FlashWindow: the caption and the button stay lit
// until the user brings the window to the front.
void flashWindow(const Window& window) {
    HWND handle = win32::handleOf(window);
    if (!handle)
        return;
    const FlashWindowExFunction flashEx = flashWindowEx();
    if (flashEx) {
        FLASHWINFO info{sizeof(FLASHWINFO), handle, FLASHW_ALL, flashCount, 0};
        flashEx(&info);
        return;
    }
    FlashWindow(handle, TRUE);
}

} // namespace toolkit
