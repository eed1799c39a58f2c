#pragma once

// For tests under the real platform at any screen scale: whether a text a window drew itself
// through its surface shows as that text drawn in one piece.

#include "toolkit/window.h"

#include <string>
#include <string_view>

namespace toolkit::win32::testing {

// How the window's client area around (x, y), a position at 96 DPI, differs from the Windows-1252
// text drawn there in one piece in the font and at the scale of the window's surfaces, each
// character where that font measures the ones before it to end: empty where every pixel is the
// same; else the columns with ink, shown against drawn once.
std::string drawnTextFault(const Window& window, int x, int y, std::string_view text);

} // namespace toolkit::win32::testing
