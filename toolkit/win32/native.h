#pragma once

// The Win32 backend's state of windows and of the application.

#include "toolkit/common/window_access.h"
#include "toolkit/win32/screen_scale.h"

#include <string>
#include <windows.h>

namespace toolkit {

struct NativeWindow {
    DispatchState dispatch;
    HWND handle = nullptr;    // bound at WM_NCCREATE (controls: after creation), unbound at
                              // WM_NCDESTROY
    HWND lastFocus = nullptr; // a top-level window's control that had the focus last
    win32::ScreenScale scale; // what the window is laid out at; a control's is its window's
    POINT scrolled{0, 0};     // how far a window larger than the work area is scrolled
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
// Lays the window and its controls out again at a new scale: the window takes `outer` (in
// screen pixels), each control its place scaled, and everything is drawn again.
void layOutAgain(Window& window, const ScreenScale& scale, const RECT& outer);
// A top-level window that the work area cut by `cut` (screen pixels) scrolls over what it
// lacks: scroll bars for the width and the height it cannot show, sized to its client area.
void fitScrollBars(Window& window, SIZE cut);
// Scrolls a window that fitScrollBars gave scroll bars, as the bar (SB_HORZ, SB_VERT) asks.
void scrollWindow(Window& window, int bar, int request);
// The handles of the window's controls are gone with it.
void forgetControlHandles(Window& window);

} // namespace win32

} // namespace toolkit
