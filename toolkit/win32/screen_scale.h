#pragma once

// The one point where the toolkit's geometry, given in pixels of a 96-DPI screen, meets the
// screen's own pixels: positions, sizes, the font and text widths. At 96 DPI nothing changes
// (the platform's System font, every number as given); at other scales every number is scaled
// and texts are drawn in a scalable font of the System font's look.
//
// The DPI functions of later Windows are looked up at run time, so that the programs still
// start where they are missing; there the screen's LOGPIXELSY is the scale.

#include <windows.h>

namespace toolkit::win32 {

inline constexpr int designDpi = 96;

class ScreenScale {
public:
    explicit ScreenScale(int dpi = designDpi) : dpi_(dpi > 0 ? dpi : designDpi) {}
    int dpi() const { return dpi_; }
    bool atDesign() const { return dpi_ == designDpi; }
    // A position or size at 96 DPI in screen pixels.
    int toScreen(int designPixels) const { return MulDiv(designPixels, dpi_, designDpi); }
    // Screen pixels as pixels at 96 DPI, rounded up: a width so converted covers what it
    // measured.
    int toDesign(int screenPixels) const { return (screenPixels * designDpi + dpi_ - 1) / dpi_; }
    // The font texts and controls are drawn with; nullptr at 96 DPI: the System font.
    HFONT font() const;

    friend bool operator==(const ScreenScale&, const ScreenScale&) = default;

private:
    int dpi_;
};

// The scale of the screen a new top-level window appears on.
ScreenScale systemScale();
// The scale a window is shown at now (its monitor's, where the platform tells it).
ScreenScale windowScale(HWND handle);

// The outer size of a top-level window whose outer size at 96 DPI is given: its client area
// scaled, with the frame, caption and menu bar the platform draws at that scale.
SIZE scaledOuterSize(const ScreenScale& scale, int designWidth, int designHeight, DWORD style,
                     bool hasMenu);

} // namespace toolkit::win32
