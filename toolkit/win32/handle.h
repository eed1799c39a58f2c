#pragma once

// The platform handle of a window, for tests and drivers that look at the real controls.

#include "toolkit/window.h"

#include <windows.h>

namespace toolkit::win32 {

HWND handleOf(const Window& window);

} // namespace toolkit::win32
