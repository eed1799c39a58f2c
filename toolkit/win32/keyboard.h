#pragma once

// The keyboard in the Win32 backend: the message loop's share (IsDialogMessage for the window
// a key is meant for) and what a top-level window does for the focus and its default button.

#include "toolkit/win32/native.h"

namespace toolkit::win32 {

// What the message loop does with a message before translating and dispatching it: the key
// hook of the window a key is for, the accelerator table for the main window, then the
// keyboard rules of the window the key is for. True if the message was taken.
bool takenBeforeDispatch(MSG& message);

// The control of `window` with this handle, or nullptr.
Control* controlOf(Window& window, HWND handle);
Control* focusedControl(Window& window);
// Gives the focus to the control, with an edit's whole text selected, and shows the window's
// default button as it now is.
void giveFocus(Window& window, Control& control);
// Each push button drawn as the default button or not, as the focus now makes it.
void showDefaultButton(Window& window);
// On deactivation: the control with the focus is kept for the next activation.
void rememberFocus(Window& window);
// On activation: the focus goes back to the kept control, at first to the first one that
// takes it by Tab. False if the window has no control for it.
bool restoreFocus(Window& window);
// Disables the control; a focus it had passes on to the next control by Tab, or to its window
// when no other control takes it.
void disableControl(Control& control);
// WM_NEXTDLGCTL: the focus to the given control or to the next (previous) one by Tab.
void moveFocusAsAsked(Window& window, WPARAM wParam, LPARAM lParam);
// DM_GETDEFID: the button Enter presses now.
LRESULT enterButtonId(Window& window);

} // namespace toolkit::win32
