#include "toolkit/win32/dc_surface.h"

#include "toolkit/win32/ansi_or_wide.h"

#include <cassert>

namespace toolkit::win32 {

namespace {

COLORREF colourRef(Colour colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

int hatchStyle(Hatch hatch) {
    switch (hatch) {
    case Hatch::Horizontal:
        return HS_HORIZONTAL;
    case Hatch::Vertical:
        return HS_VERTICAL;
    case Hatch::ForwardDiagonal:
        return HS_BDIAGONAL; // the platform's "backward" diagonal rises to the right
    case Hatch::BackwardDiagonal:
        return HS_FDIAGONAL;
    case Hatch::Cross:
        return HS_CROSS;
    case Hatch::DiagonalCross:
    case Hatch::None:
        break;
    }
    return HS_DIAGCROSS;
}

UINT textAlignFlags(TextAlign align) {
    switch (align) {
    case TextAlign::Centre:
        return TA_CENTER | TA_TOP | TA_NOUPDATECP;
    case TextAlign::Right:
        return TA_RIGHT | TA_TOP | TA_NOUPDATECP;
    case TextAlign::Left:
        break;
    }
    return TA_LEFT | TA_TOP | TA_NOUPDATECP;
}

// Fills with a brush made for the call.
void fillWith(HDC dc, const Rect& rect, HBRUSH brush) {
    if (!brush)
        return;
    RECT area{rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

} // namespace

DcSurface::DcSurface(HDC dc) : dc_(dc) {
    SetTextColor(dc_, RGB(0, 0, 0));
    SetBkColor(dc_, RGB(255, 255, 255));
    SetBkMode(dc_, OPAQUE);
}

void DcSurface::textOut(int x, int y, const char* text, int count) {
    assert(count >= 0);
    win32::textOut(dc_, x, y, text, count);
}

void DcSurface::alignedTextOut(int x, int y, std::string_view text, TextAlign align) {
    const UINT previous = SetTextAlign(dc_, textAlignFlags(align));
    textOut(x, y, text);
    SetTextAlign(dc_, previous);
}

void DcSurface::fillRect(const Rect& rect, Colour colour, Hatch hatch) {
    fillWith(dc_, rect, CreateSolidBrush(colourRef(colour)));
    if (hatch == Hatch::None)
        return;
    const int previousMode = SetBkMode(dc_, TRANSPARENT);
    fillWith(dc_, rect, CreateHatchBrush(hatchStyle(hatch), RGB(0, 0, 0)));
    SetBkMode(dc_, previousMode);
}

void DcSurface::line(int x1, int y1, int x2, int y2, Colour colour) {
    HPEN pen = CreatePen(PS_SOLID, 1, colourRef(colour));
    if (!pen)
        return;
    HGDIOBJ previous = SelectObject(dc_, pen);
    MoveToEx(dc_, x1, y1, nullptr);
    LineTo(dc_, x2, y2);
    SelectObject(dc_, previous);
    DeleteObject(pen);
}

} // namespace toolkit::win32
