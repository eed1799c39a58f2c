#pragma once

// For tests under the real platform at any screen scale: whether a window is whole.

#include "toolkit/window.h"

#include <string>
#include <vector>

namespace toolkit::win32::testing {

// What is wrong with the window's geometry as the platform shows it, one line each: the window
// lies outside the work area; a control lies outside the client area (and what its scroll bars
// reach); a control is lower than a line of its own font; two controls overlap (a control inside a
// group box is none).
std::vector<std::string> geometryFaults(const Window& window);

} // namespace toolkit::win32::testing
