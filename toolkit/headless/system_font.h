#pragma once

// The widths of the platform's System font at 96 DPI, as the Win32 backend measures them: the
// headless backend measures its texts with them.

#include <string_view>

namespace toolkit::headless {

// The width in pixels of the Windows-1252 text in the System font.
int systemFontWidth(std::string_view text);

} // namespace toolkit::headless
