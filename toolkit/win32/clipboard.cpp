#include "toolkit/clipboard.h"

#include "charset/cp1252.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/window_calls.h"

#include <cstring>
#include <string>

namespace toolkit {

namespace {

// A movable global block holding `bytes` bytes copied from `data`; nullptr on failure.
HGLOBAL globalCopy(const void* data, std::size_t bytes) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!block)
        return nullptr;
    void* target = GlobalLock(block);
    if (!target) {
        GlobalFree(block);
        return nullptr;
    }
    std::memcpy(target, data, bytes);
    GlobalUnlock(block);
    return block;
}

// Hands the block to the clipboard, which owns it from then on; frees it if refused.
bool place(UINT format, HGLOBAL block) {
    if (!block)
        return false;
    if (SetClipboardData(format, block))
        return true;
    GlobalFree(block);
    return false;
}

// Another program may hold the clipboard open for a moment (a reader, a clipboard manager): the
// clipboard is asked again for a short while before the copy is given up.
bool openClipboard(HWND owner) {
    for (int attempt = 0; attempt < 25; ++attempt) {
        if (OpenClipboard(owner))
            return true;
        Sleep(20);
    }
    return false;
}

} // namespace

bool copyTextToClipboard(const Window& owner, std::string_view text) {
    if (!openClipboard(win32::handleOf(owner)))
        return false;
    const std::string narrow(text);
    const std::wstring wide = cp1252::toWide(text);
    // Windows 9x takes the text in its ANSI code page only.
    const bool copied =
        EmptyClipboard() && place(CF_TEXT, globalCopy(narrow.c_str(), narrow.size() + 1)) &&
        (win32::ansiFunctions() ||
         place(CF_UNICODETEXT, globalCopy(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t))));
    CloseClipboard();
    return copied;
}

} // namespace toolkit
