/*
 * Measures a real window and its direct children through user32 and gives one line of text per
 * geometry fault; an empty list means that none was found. geometryFaults compares the outer
 * rectangle with the work area in screen coordinates. checkChildren then works in the window's
 * client coordinates: it lists the children once and checks the place and height of each and its
 * overlap with those after it.
 */
#include "toolkit/win32/testing/window_geometry.h"

#include "toolkit/win32/handle.h"

#include <algorithm>
#include <windows.h>

namespace toolkit::win32::testing {

namespace {

std::string rectText(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// Edges may coincide, so a rectangle is inside itself and a control may fill its window to the
// last pixel.
bool inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Rectangles that only touch do not overlap: columns 0 to 10 and 10 to 20 have an empty
// intersection, for which IntersectRect returns FALSE.
bool overlap(const RECT& a, const RECT& b) {
    RECT common;
    return IntersectRect(&common, &a, &b) != FALSE;
}

struct Child {
    HWND handle;
    int id;
    RECT rect; // in the parent's client area
    bool groupBox;
};

bool isGroupBox(HWND handle) {
    wchar_t className[16] = {};
    GetClassNameW(handle, className, 16);
    // The button types are numbers in the low bits, not single flags, so the masked value is
    // compared as a whole.
    return std::wstring(className) == L"Button" &&
           (GetWindowLongW(handle, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

std::vector<Child> childrenOf(HWND window) {
    std::vector<Child> children;
    // Walks the direct children only, from the top of the z-order down.
    for (HWND c = GetWindow(window, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(c, &r);
        // The rectangle is mapped as its two corner points, from the screen (nullptr) to the
        // window's client area.
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        children.push_back({c, GetDlgCtrlID(c), r, isGroupBox(c)});
    }
    return children;
}

// The height of a line of the control's own font.
int fontLineHeight(HWND control) {
    HDC dc = GetDC(control);
    auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The control's own font goes back out of the device context before that is released.
    if (previous)
        SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return metrics.tmHeight;
}

std::string controlName(const Child& c) {
    return "control " + std::to_string(c.id) + " " + rectText(c.rect);
}

// The client area, and beyond it what the window's scroll bars reach.
RECT reachableArea(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE;
    // nMax is the last position within the range, hence the 1: a range up to 799 reaches 800
    // pixels. A range smaller than the client area does not shrink it.
    if ((style & WS_HSCROLL) && GetScrollInfo(window, SB_HORZ, &info))
        client.right = std::max<LONG>(client.right, info.nMax + 1);
    if ((style & WS_VSCROLL) && GetScrollInfo(window, SB_VERT, &info))
        client.bottom = std::max<LONG>(client.bottom, info.nMax + 1);
    return client;
}

void checkChildren(HWND window, std::vector<std::string>& faults) {
    const RECT client = reachableArea(window);
    const std::vector<Child> children = childrenOf(window);
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Child& c = children[i];
        if (!inside(c.rect, client))
            faults.push_back(controlName(c) + " outside the client area " + rectText(client));
        if (c.rect.bottom - c.rect.top < fontLineHeight(c.handle))
            faults.push_back(controlName(c) + " lower than a line of its font (" +
                             std::to_string(fontLineHeight(c.handle)) + ")");
        // Starting after i compares each pair once. Either of the two can then be the group box,
        // so the framing is tested both ways.
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            const Child& d = children[j];
            const bool framed =
                (c.groupBox && inside(d.rect, c.rect)) || (d.groupBox && inside(c.rect, d.rect));
            if (!framed && overlap(c.rect, d.rect))
                faults.push_back(controlName(c) + " overlaps " + controlName(d));
        }
    }
}

} // namespace

std::vector<std::string> geometryFaults(const Window& window) {
    std::vector<std::string> faults;
    HWND handle = handleOf(window);
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    RECT outer;
    GetWindowRect(handle, &outer);
    if (!inside(outer, area))
        faults.push_back("window " + rectText(outer) + " outside the work area " + rectText(area));
    checkChildren(handle, faults);
    return faults;
}

} // namespace toolkit::win32::testing
