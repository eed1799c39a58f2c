#include "toolkit/win32/window_placement.h"

#include "toolkit/win32/handle.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/window_calls.h"

#include <algorithm>

namespace toolkit::win32 {

namespace {

int position(int value, bool topLevel, const ScreenScale& scale) {
    if (value != useDefault)
        return scale.toScreen(value);
    return topLevel ? CW_USEDEFAULT : 0;
}

// Moves one side of a window into [from, to): back by what lies beyond the end, then on to
// the start; a window longer than the span is cut to it.
void keepWithin(int& position, int& length, int from, int to) {
    length = std::min(length, to - from);
    position = std::max(from, std::min(position, to - length));
}

// A window that would lie partly off the screen's work area (its close box, its buttons) is
// moved onto it, and cut to it where it is larger.
void keepWithinWorkArea(Placement& p) {
    RECT area{};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0))
        return;
    const int width = p.width;
    const int height = p.height;
    keepWithin(p.x, p.width, area.left, area.right);
    keepWithin(p.y, p.height, area.top, area.bottom);
    p.cut = {width - p.width, height - p.height};
}

// A side's length at the scale: from its scaled start to its scaled end, so that controls that
// touch at 96 DPI touch at every scale instead of overlapping by a rounded pixel.
int scaledLength(int start, int length, bool topLevel, const ScreenScale& scale) {
    if (start == useDefault || length == useDefault)
        return position(length, topLevel, scale);
    return scale.toScreen(start + length) - scale.toScreen(start);
}

// A window the platform places itself: only its size is cut to the work area.
void keepSizeWithinWorkArea(Placement& p) {
    RECT area{};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0))
        return;
    const SIZE before{p.width, p.height};
    p.width = std::min<int>(p.width, area.right - area.left);
    p.height = std::min<int>(p.height, area.bottom - area.top);
    p.cut = {before.cx - p.width, before.cy - p.height};
}

} // namespace

Placement placement(const WindowAttributes& a, bool topLevel, const ScreenScale& scale, DWORD style,
                    bool hasMenu) {
    Placement p{position(a.x, topLevel, scale), position(a.y, topLevel, scale),
                scaledLength(a.x, a.width, topLevel, scale),
                scaledLength(a.y, a.height, topLevel, scale)};
    if (topLevel && a.width != useDefault && a.height != useDefault) {
        const SIZE outer = scaledOuterSize(scale, a.width, a.height, style, hasMenu);
        p.width = outer.cx;
        p.height = outer.cy;
        if (a.coversScreen)
            return p;
        if (a.x != useDefault && a.y != useDefault)
            keepWithinWorkArea(p);
        else
            keepSizeWithinWorkArea(p);
    }
    return p;
}

void setFont(HWND control, const ScreenScale& scale, bool redraw) {
    sendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(scale.font()), redraw);
}

void layOutAgain(Window& window, const ScreenScale& scale, const RECT& outer) {
    HWND handle = handleOf(window);
    WindowAccess::native(window)->scale = scale;
    WindowAccess::native(window)->scrolled = {0, 0};
    for (Window* child : WindowAccess::children(window)) {
        auto* control = dynamic_cast<Control*>(child);
        if (!control || !handleOf(*control))
            continue;
        WindowAccess::native(*control)->scale = scale;
        const Placement p = placement(control->attributes(), false, scale, 0, false);
        SetWindowPos(handleOf(*control), nullptr, p.x, p.y, p.width, p.height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        setFont(handleOf(*control), scale, false);
    }
    // The suggested rectangle is the whole window at the new scale: no scrolling left.
    ShowScrollBar(handle, SB_BOTH, FALSE);
    SetWindowPos(handle, nullptr, outer.left, outer.top, outer.right - outer.left,
                 outer.bottom - outer.top, SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle, nullptr, TRUE);
}

} // namespace toolkit::win32
