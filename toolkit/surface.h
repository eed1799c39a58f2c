#pragma once

namespace toolkit {

// A drawing surface of a window's client area: the repaint's surface handed to the paint hook,
// or one taken for the moment by Window::drawNow. Texts are Windows-1252; the platform's
// default font, black on the white background.
class Surface {
public:
    // Draws exactly `count` characters of `text` with its top-left corner at (x, y).
    virtual void textOut(int x, int y, const char* text, int count) = 0;

protected:
    Surface() = default;
    ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

} // namespace toolkit
