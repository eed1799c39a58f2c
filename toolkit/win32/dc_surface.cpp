#include "toolkit/win32/dc_surface.h"

#include "toolkit/win32/ansi_or_wide.h"

#include <cassert>

namespace toolkit::win32 {

DcSurface::DcSurface(HDC dc) : dc_(dc) {
    SetTextColor(dc_, RGB(0, 0, 0));
    SetBkColor(dc_, RGB(255, 255, 255));
    SetBkMode(dc_, OPAQUE);
}

void DcSurface::textOut(int x, int y, const char* text, int count) {
    assert(count >= 0);
    win32::textOut(dc_, x, y, text, count);
}

} // namespace toolkit::win32
