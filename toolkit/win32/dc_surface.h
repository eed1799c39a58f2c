#pragma once

// Surfaces on a device context: the repaint's and one taken for the moment.

#include "toolkit/surface.h"

#include <windows.h>

namespace toolkit::win32 {

// Draws Windows-1252 texts on a device context with its default font, black on white, and
// filled rectangles and lines in colours; each brush and pen lives for one call.
class DcSurface : public Surface {
public:
    explicit DcSurface(HDC dc);
    using Surface::textOut;
    void textOut(int x, int y, const char* text, int count) override;
    void alignedTextOut(int x, int y, std::string_view text, TextAlign align) override;
    void fillRect(const Rect& rect, Colour colour, Hatch hatch) override;
    void line(int x1, int y1, int x2, int y2, Colour colour) override;

private:
    HDC dc_;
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
