#pragma once

// The platform handle of a window, for tests and drivers that look at the real controls.

#include "toolkit/window.h"

#include <string>
#include <windows.h>

namespace toolkit::win32 {

HWND handleOf(const Window& window);
// The text of a window or control on screen, as the platform holds it.
std::wstring windowText(HWND handle);

} // namespace toolkit::win32
