// Real key presses for the end-to-end tests: SendInput on the foreground window, as a user's
// keyboard gives them, and where the keyboard focus is in another program.
#pragma once

#include "e2e/common/win32_driver.h"

#include <initializer_list>
#include <string_view>

namespace e2e {

// A key, pressed with a modifier held down (VK_SHIFT, VK_MENU for Alt) or alone.
struct Key {
    WORD virtualKey;
    WORD modifier = 0;
};

// Asks for the window's top-level window to be the foreground window and waits until it is.
bool bringToFront(HWND window, milliseconds timeout = defaultWait);
// Brings the window to the front, then presses and releases each key in turn.
bool pressKeys(HWND window, std::initializer_list<Key> keys);
// Brings the window to the front, then types the characters as they are.
bool typeText(HWND window, std::wstring_view text);

// The window with the keyboard focus in the thread of `window`; nullptr if there is none.
HWND focusedWindow(HWND window);
// Waits until `control` has the keyboard focus.
bool waitForFocus(HWND control, milliseconds timeout = defaultWait);
// The control's characters selected, from and to (an edit, asked with EM_GETSEL).
std::pair<DWORD, DWORD> editSelection(HWND edit);

} // namespace e2e
