#include "toolkit/win32/dc_surface.h"

#include "text/cp1252.h"

#include <cassert>
#include <iterator>
#include <string_view>

namespace toolkit::win32 {

DcSurface::DcSurface(HDC dc) : dc_(dc) {
    SetTextColor(dc_, RGB(0, 0, 0));
    SetBkColor(dc_, RGB(255, 255, 255));
    SetBkMode(dc_, OPAQUE);
}

void DcSurface::textOut(int x, int y, const char* text, int count) {
    assert(count >= 0);
    std::string_view narrow(text, static_cast<std::size_t>(count));
    wchar_t buffer[256];
    if (narrow.size() <= std::size(buffer)) {
        cp1252::toWide(narrow, buffer);
        TextOutW(dc_, x, y, buffer, count);
        return;
    }
    std::wstring wide = cp1252::toWide(narrow);
    TextOutW(dc_, x, y, wide.data(), count);
}

} // namespace toolkit::win32
