#pragma once

// The Win32 backend's state of windows and of the application.

#include "toolkit/common/window_access.h"

#include <windows.h>

namespace toolkit {

struct NativeWindow {
    DispatchState dispatch;
    HWND handle = nullptr; // bound at WM_NCCREATE (controls: after creation), unbound at
                           // WM_NCDESTROY
};

struct NativeApplication {
    HACCEL accelerators = nullptr;
};

namespace win32 {

HWND handleOf(const Window& window);
HINSTANCE programInstance();
// Registers the class for these attributes once; its name, or nullptr on failure.
const wchar_t* registeredClassName(const WindowClass& windowClass);
LRESULT CALLBACK windowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
// Offers a key press to the key hook of the toolkit window it was typed into (the top-level
// window of the focused control); true if the window used it.
bool offerKey(const MSG& message);
// The handles of the window's controls are gone with it.
void forgetControlHandles(Window& window);

} // namespace win32

} // namespace toolkit
