#pragma once

// For tests under the real platform: what a device context shows, pixel by pixel.

#include "toolkit/win32/native.h"

#include <cstdint>
#include <vector>

namespace toolkit::win32::testing {

// The pixels of a rectangle of a device context, row by row, as 32-bit values without the
// alpha byte.
std::vector<std::uint32_t> pixelsOf(HDC source, int x, int y, int width, int height);

} // namespace toolkit::win32::testing
