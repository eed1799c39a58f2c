#pragma once

#include "toolkit/surface.h"

// Where the meter's window opens and how large it is, in pixels at 96 DPI: other windows of
// the program open beside it so that the running amount stays in view.
inline constexpr toolkit::Rect meterWindowPlace{100, 100, 600, 300};
