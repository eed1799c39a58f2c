// The clipboard as another program reads it after the meter's copy.
#pragma once

#include <string>

namespace e2e {

// Both forms of the clipboard's text, read in one opening, so that they belong together.
struct ClipboardTexts {
    std::wstring wide;  // CF_UNICODETEXT
    std::string narrow; // CF_TEXT
};

// Empty where the clipboard cannot be opened or holds no text.
ClipboardTexts clipboardTexts();
// Empties the clipboard; says whether it could.
bool emptyClipboard();

} // namespace e2e
