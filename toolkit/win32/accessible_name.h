#pragma once

// A control whose name for a screen reader differs from its caption (a caption that static
// texts beside it continue) answers the screen reader's WM_GETOBJECT itself: with the
// platform's own object for the control, but that name. The accessibility libraries are
// loaded when a screen reader first asks, so the programs start without them (and still run
// where they are missing: the control then keeps its caption as its name).

#include <string>
#include <windows.h>

namespace toolkit::win32 {

// Once the control exists; the name lives until the control is destroyed.
void giveAccessibleName(HWND control, const std::wstring& name);

} // namespace toolkit::win32
