#pragma once

#include <string_view>

namespace toolkit {

// A drawing surface of a window's client area: the repaint's surface handed to the paint hook,
// or one taken for the moment by Window::drawNow. Texts are Windows-1252; the platform's
// default font at 96 DPI (a scalable font of its look at other scales), black on the white
// background. Positions are pixels at 96 DPI; the surface scales them.
class Surface {
public:
    // Draws exactly `count` characters of `text` with its top-left corner at (x, y).
    virtual void textOut(int x, int y, const char* text, int count) = 0;
    // Draws the whole text: its size is the count.
    void textOut(int x, int y, std::string_view text) {
        textOut(x, y, text.data(), static_cast<int>(text.size()));
    }
    // The width of `count` characters of `text` as this surface draws them, in the pixels the
    // window's geometry is given in (96 DPI), rounded up.
    virtual int textWidth(const char* text, int count) = 0;
    int textWidth(std::string_view text) {
        return textWidth(text.data(), static_cast<int>(text.size()));
    }
    // Whether texts are drawn in the platform's System font at 96 DPI, the font and scale the
    // window's geometry was designed for: there the given offsets of a text's pieces hold as
    // they are; elsewhere pieces are placed after the measured widths of those before them.
    virtual bool atDesignScale() const = 0;

protected:
    Surface() = default;
    ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

} // namespace toolkit
