/*
 * Gives a window that was cut to the work area scroll bars, and moves its content when they are
 * used. fitScrollBars stores the range and page in the bars themselves, and scrollWindow reads
 * them back from there. How far the content has moved is kept in the window's native state, which
 * must agree with the bar's position.
 */
#include "toolkit/win32/handle.h"
#include "toolkit/win32/native.h"

#include <algorithm>

namespace toolkit::win32 {

namespace {

// A line of the scroll bar's arrows: a line of text at the window's scale.
int lineStep(const Window& window) {
    return WindowAccess::native(window)->scale.toScreen(16);
}

void setBar(HWND handle, int bar, int content, int shown) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // The range includes both ends: content 800 with 600 shown gives 0 to 799, and the last
    // position is 799 - 600 + 1 = 200.
    info.nMax = content - 1;
    info.nPage = static_cast<UINT>(std::max(shown, 0));
    info.nPos = 0;
    SetScrollInfo(handle, bar, &info, TRUE);
}

} // namespace

void fitScrollBars(Window& window, SIZE cut) {
    HWND handle = handleOf(window);
    if (cut.cx <= 0 && cut.cy <= 0)
        return;
    RECT client{};
    GetClientRect(handle, &client);
    // The content: the client area the window would have had, uncut.
    const int contentWidth = client.right + std::max<LONG>(cut.cx, 0);
    const int contentHeight = client.bottom + std::max<LONG>(cut.cy, 0);
    // A scroll bar takes room of the client area, which may then need the other one too.
    bool horizontal = cut.cx > 0;
    bool vertical = cut.cy > 0;
    // The first round may find that one bar's room makes the other necessary; the second shows
    // that one and measures again. The flags only ever turn on, so two rounds settle it.
    for (int round = 0; round < 2; ++round) {
        ShowScrollBar(handle, SB_HORZ, horizontal);
        ShowScrollBar(handle, SB_VERT, vertical);
        GetClientRect(handle, &client);
        horizontal = horizontal || client.right < contentWidth;
        vertical = vertical || client.bottom < contentHeight;
    }
    if (horizontal)
        setBar(handle, SB_HORZ, contentWidth, client.right);
    if (vertical)
        setBar(handle, SB_VERT, contentHeight, client.bottom);
}

void scrollWindow(Window& window, int bar, int request) {
    HWND handle = handleOf(window);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(handle, bar, &info))
        return;
    const int page = static_cast<int>(info.nPage);
    int position = info.nPos;
    switch (request) {
    case SB_LINEUP:
        position -= lineStep(window);
        break;
    case SB_LINEDOWN:
        position += lineStep(window);
        break;
    case SB_PAGEUP:
        position -= page;
        break;
    case SB_PAGEDOWN:
        position += page;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // The position in the message itself has only 16 bits; nTrackPos has the full 32.
        position = info.nTrackPos;
        break;
    case SB_TOP:
        position = info.nMin;
        break;
    case SB_BOTTOM:
        position = info.nMax;
        break;
    default:
        return;
    }
    // The inner max keeps the upper bound from falling below nMin when the page exceeds the range,
    // as std::clamp requires.
    position = std::clamp(position, info.nMin, std::max(info.nMin, info.nMax - page + 1));
    POINT& scrolled = WindowAccess::native(window)->scrolled;
    const int shift = position - (bar == SB_HORZ ? scrolled.x : scrolled.y);
    if (shift == 0)
        return;
    (bar == SB_HORZ ? scrolled.x : scrolled.y) = position;
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(handle, bar, &info, TRUE);
    // Content moves against the scroll position: from 0 to 40 it shifts by -40. Child windows move
    // along, and the uncovered strip is invalidated for repainting.
    ScrollWindowEx(handle, bar == SB_HORZ ? -shift : 0, bar == SB_VERT ? -shift : 0, nullptr,
                   nullptr, nullptr, nullptr, SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
}

} // namespace toolkit::win32
