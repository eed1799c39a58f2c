#include "toolkit/win32/dc_surface.h"

#include "toolkit/win32/window_calls.h"

#include <algorithm>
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
    // None shares this way out only to complete the switch; fillRect returns before asking for its
    // style.
    case Hatch::DiagonalCross:
    case Hatch::None:
        break;
    }
    return HS_DIAGCROSS;
}

UINT textAlignFlags(TextAlign align) {
    switch (align) {
    case TextAlign::Centre:
        // TA_NOUPDATECP makes text go to the position passed in, not to the context's current
        // position.
        return TA_CENTER | TA_TOP | TA_NOUPDATECP;
    case TextAlign::Right:
        return TA_RIGHT | TA_TOP | TA_NOUPDATECP;
    case TextAlign::Left:
        break;
    }
    return TA_LEFT | TA_TOP | TA_NOUPDATECP;
}

// Fills with a brush made for the call.
void fillWith(HDC dc, const RECT& area, HBRUSH brush) {
    // A brush that could not be made leaves the area undrawn.
    if (!brush)
        return;
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}

} // namespace

DcSurface::DcSurface(HDC dc, const ScreenScale& scale, POINT scrolled)
    : dc_(dc), scale_(scale), scrolled_(scrolled) {
    SetTextColor(dc_, RGB(0, 0, 0));
    SetBkColor(dc_, RGB(255, 255, 255));
    // Opaque text paints its own white background, so it covers what stood beneath its cells.
    SetBkMode(dc_, OPAQUE);
    if (HFONT font = scale_.font())
        previousFont_ = SelectObject(dc_, font);
}

DcSurface::~DcSurface() {
    if (previousFont_)
        SelectObject(dc_, previousFont_);
}

void DcSurface::textOut(int x, int y, const char* text, int count) {
    assert(count >= 0);
    win32::textOut(dc_, screenX(x), screenY(y), text, count);
}

int DcSurface::textWidth(const char* text, int count) {
    assert(count >= 0);
    return scale_.toDesign(win32::textWidth(dc_, text, count));
}

// Each piece, and each character in it, stands where the font measures the text before it to
// end, in screen pixels and without rounding to the design scale between them: the pieces read
// as their text drawn in one piece at those places, with no gap and nothing run together.
void DcSurface::textOutInPieces(int x, int y, std::span<const TextSpan> pieces) {
    int screenLeft = screenX(x);
    for (const TextSpan& piece : pieces) {
        assert(piece.count >= 0);
        screenLeft +=
            win32::textOutAtMeasuredPlaces(dc_, screenLeft, screenY(y), piece.text, piece.count);
    }
}

void DcSurface::alignedTextOut(int x, int y, std::string_view text, TextAlign align) {
    const UINT previous = SetTextAlign(dc_, textAlignFlags(align));
    textOut(x, y, text);
    SetTextAlign(dc_, previous);
}

void DcSurface::fillRect(const Rect& rect, Colour colour, Hatch hatch) {
    // The far edges are scaled from x + width and y + height, not from a scaled size, so
    // rectangles that touch in the design share the same pixel edge at every scale.
    const RECT area{screenX(rect.x), screenY(rect.y), screenX(rect.x + rect.width),
                    screenY(rect.y + rect.height)};
    fillWith(dc_, area, CreateSolidBrush(colourRef(colour)));
    if (hatch == Hatch::None)
        return;
    // The gaps between the hatch lines must let the solid colour just drawn show through.
    const int previousMode = SetBkMode(dc_, TRANSPARENT);
    fillWith(dc_, area, CreateHatchBrush(hatchStyle(hatch), RGB(0, 0, 0)));
    SetBkMode(dc_, previousMode);
}

void DcSurface::line(int x1, int y1, int x2, int y2, Colour colour) {
    // At least one pixel wide, however small the scale.
    HPEN pen = CreatePen(PS_SOLID, std::max(1, scale_.toScreen(1)), colourRef(colour));
    if (!pen)
        return;
    HGDIOBJ previous = SelectObject(dc_, pen);
    MoveToEx(dc_, screenX(x1), screenY(y1), nullptr);
    LineTo(dc_, screenX(x2), screenY(y2));
    // The pen has to be out of the context before it is deleted.
    SelectObject(dc_, previous);
    DeleteObject(pen);
}

} // namespace toolkit::win32
