#pragma once

// Where a window or control is made, at its scale and within the screen's work area, and how
// it is laid out again at a new scale.

#include "toolkit/style.h"
#include "toolkit/win32/screen_scale.h"

#include <windows.h>

namespace toolkit::win32 {

// Where and how large the window is made, in screen pixels at its scale.
struct Placement {
    int x, y, width, height;
    SIZE cut{0, 0}; // what the work area took off the width and the height
};

// The place of a window (topLevel) or control with these attributes, in screen pixels at the
// scale; a top-level window's size from its scaled client area, kept within the work area.
Placement placement(const WindowAttributes& a, bool topLevel, const ScreenScale& scale, DWORD style,
                    bool hasMenu);
// Gives the control the scale's font (the System font at 96 DPI).
void setFont(HWND control, const ScreenScale& scale, bool redraw);

} // namespace toolkit::win32
