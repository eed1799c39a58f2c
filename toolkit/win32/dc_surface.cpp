#include "toolkit/win32/dc_surface.h"

#include "text/cp1252.h"

#include <cassert>
#include <iterator>
#include <string_view>

namespace toolkit::win32 {

namespace {

// Hands the text, as UTF-16, to `use`: from a buffer on the stack where it fits.
template <class Use> void withWide(const char* text, int count, Use use) {
    assert(count >= 0);
    std::string_view narrow(text, static_cast<std::size_t>(count));
    wchar_t buffer[256];
    if (narrow.size() <= std::size(buffer)) {
        cp1252::toWide(narrow, buffer);
        use(buffer);
        return;
    }
    std::wstring wide = cp1252::toWide(narrow);
    use(wide.data());
}

} // namespace

DcSurface::DcSurface(HDC dc, const ScreenScale& scale, POINT scrolled)
    : dc_(dc), scale_(scale), scrolled_(scrolled) {
    SetTextColor(dc_, RGB(0, 0, 0));
    SetBkColor(dc_, RGB(255, 255, 255));
    SetBkMode(dc_, OPAQUE);
    if (HFONT font = scale_.font())
        previousFont_ = SelectObject(dc_, font);
}

DcSurface::~DcSurface() {
    if (previousFont_)
        SelectObject(dc_, previousFont_);
}

void DcSurface::textOut(int x, int y, const char* text, int count) {
    withWide(text, count, [&](const wchar_t* wide) {
        TextOutW(dc_, scale_.toScreen(x) - scrolled_.x, scale_.toScreen(y) - scrolled_.y, wide,
                 count);
    });
}

int DcSurface::textWidth(const char* text, int count) {
    SIZE extent{0, 0};
    withWide(text, count,
             [&](const wchar_t* wide) { GetTextExtentPoint32W(dc_, wide, count, &extent); });
    return scale_.toDesign(extent.cx);
}

} // namespace toolkit::win32
