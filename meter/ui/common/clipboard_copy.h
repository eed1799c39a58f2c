// Kopieren and Ctrl+C of the meter's windows that put a table on the clipboard.
#pragma once

#include <string_view>

namespace toolkit {
class Window;
}

// Whether the key pressed is C with Ctrl held.
bool isCopyKey(int virtualKey);

// Puts `text` on the clipboard for `window`; while another program holds the clipboard, a
// message asks the user to try again.
void copyToClipboardOrSayBusy(const toolkit::Window& window, std::string_view text);
