#pragma once

// Surfaces on a device context: the repaint's and one taken for the moment.

#include "toolkit/surface.h"
#include "toolkit/win32/screen_scale.h"

#include <windows.h>

namespace toolkit::win32 {

// Draws Windows-1252 texts on a device context, black on white, at the window's scale: with
// the context's default font at 96 DPI, with the scale's font elsewhere (given back by the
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
    bool atDesignScale() const override { return scale_.atDesign(); }

private:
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
