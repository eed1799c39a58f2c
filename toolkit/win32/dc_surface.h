#pragma once

// Surfaces on a device context: the repaint's and one taken for the moment.

#include "toolkit/surface.h"
#include "toolkit/win32/screen_scale.h"

#include <windows.h>

namespace toolkit::win32 {

// Draws Windows-1252 texts on a device context, black on white, and filled rectangles and
// lines in colours (each brush and pen lives for one call), at the window's scale: with the
// context's default font at 96 DPI, with the scale's font elsewhere (given back by the
// destructor), moved by how far the window is scrolled.
class DcSurface : public Surface {
public:
    // `scrolled`: how far the window is scrolled, in screen pixels.
    DcSurface(HDC dc, const ScreenScale& scale, POINT scrolled = {0, 0});
    ~DcSurface();
    DcSurface(const DcSurface&) = delete;
    DcSurface& operator=(const DcSurface&) = delete;
    using Surface::textOut;
    void textOut(int x, int y, const char* text, int count) override;
    using Surface::textWidth;
    int textWidth(const char* text, int count) override;
    void textOutInPieces(int x, int y, std::span<const TextSpan> pieces) override;
    void alignedTextOut(int x, int y, std::string_view text, TextAlign align) override;
    void fillRect(const Rect& rect, Colour colour, Hatch hatch) override;
    void line(int x1, int y1, int x2, int y2, Colour colour) override;

private:
    // A position at 96 DPI in the client area's pixels, scaled and scrolled.
    int screenX(int x) const { return scale_.toScreen(x) - scrolled_.x; }
    int screenY(int y) const { return scale_.toScreen(y) - scrolled_.y; }

    HDC dc_;
    ScreenScale scale_;
    POINT scrolled_;
    HGDIOBJ previousFont_ = nullptr;
};

// The client area's device context, taken for the moment and given back by the destructor.
class ClientDc {
public:
    explicit ClientDc(HWND handle) : handle_(handle), dc_(GetDC(handle)) {}
    ~ClientDc() {
        if (dc_)
            ReleaseDC(handle_, dc_);
    }
    ClientDc(const ClientDc&) = delete;
    ClientDc& operator=(const ClientDc&) = delete;
    HDC dc() const { return dc_; }

private:
    HWND handle_;
    HDC dc_;
};

// BeginPaint in the constructor, EndPaint in the destructor.
class PaintDc {
public:
    explicit PaintDc(HWND handle) : handle_(handle) { dc_ = BeginPaint(handle_, &paint_); }
    ~PaintDc() { EndPaint(handle_, &paint_); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    HDC dc() const { return dc_; }

private:
    HWND handle_;
    PAINTSTRUCT paint_{};
    HDC dc_ = nullptr;
};

} // namespace toolkit::win32
