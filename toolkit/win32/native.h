#pragma once

// The Win32 backend's state of windows and of the application.

#include "toolkit/common/window_access.h"

#include <string>
#include <windows.h>

namespace toolkit {

struct NativeWindow {
    DispatchState dispatch;
    HWND handle = nullptr;    // bound at WM_NCCREATE (controls: after creation), unbound at
                              // WM_NCDESTROY
    HWND lastFocus = nullptr; // a top-level window's control that had the focus last
};

struct NativeApplication {
    HACCEL accelerators = nullptr;
};

namespace win32 {

HWND handleOf(const Window& window);
// The toolkit window bound to a handle of the toolkit's window class, or nullptr.
Window* boundWindow(HWND handle);
HINSTANCE programInstance();
// Registers the class for these attributes once; its name, or nullptr on failure.
const std::string* registeredClassName(const WindowClass& windowClass);
LRESULT CALLBACK windowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
// Runs the top-level window's key hook for a key pressed in it, as the window procedure runs
// its hooks; true if the window used the key.
bool offerKey(Window& window, int virtualKey);
// The handles of the window's controls are gone with it.
void forgetControlHandles(Window& window);

} // namespace win32

} // namespace toolkit
