#pragma once

// Windows-1252 texts at the boundary to the W functions.

#include <string>
#include <string_view>

namespace toolkit::win32 {

std::wstring toUtf16(std::string_view text);
// Converts into `out`, which holds at least text.size() characters.
void toUtf16(std::string_view text, wchar_t* out);
// Characters that Windows-1252 cannot hold become '?'.
std::string fromUtf16(std::wstring_view text);

} // namespace toolkit::win32
