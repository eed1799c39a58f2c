#include "e2e/common/clipboard_reader.h"

#include <windows.h>

namespace e2e {
namespace {

template <typename Char> std::basic_string<Char> textOf(UINT format) {
    std::basic_string<Char> text;
    if (HANDLE data = GetClipboardData(format))
        if (const auto* chars = static_cast<const Char*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    return text;
}

} // namespace

ClipboardTexts clipboardTexts() {
    ClipboardTexts texts;
    if (!OpenClipboard(nullptr))
        return texts;
    texts.wide = textOf<wchar_t>(CF_UNICODETEXT);
    texts.narrow = textOf<char>(CF_TEXT);
    CloseClipboard();
    return texts;
}

bool emptyClipboard() {
    if (!OpenClipboard(nullptr))
        return false;
    const bool emptied = EmptyClipboard();
    CloseClipboard();
    return emptied;
}

} // namespace e2e
