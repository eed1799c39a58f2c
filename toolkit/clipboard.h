#pragma once

#include <string_view>

namespace toolkit {

class Window;

// Puts the Windows-1252 text on the clipboard, in place of what it held, both as the platform's
// 8-bit text (Windows-1252, as the German Windows has it) and as its UTF-16 text, for `owner`.
// Lines end with CRLF. False if another program holds the clipboard open.
bool copyTextToClipboard(const Window& owner, std::string_view text);

} // namespace toolkit
