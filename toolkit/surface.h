#pragma once

#include <string_view>

namespace toolkit {

// A drawing surface of a window's client area: the repaint's surface handed to the paint hook,
// or one taken for the moment by Window::drawNow. Texts are Windows-1252; the platform's
// default font, black on the white background.
class Surface {
public:
    // Draws exactly `count` characters of `text` with its top-left corner at (x, y).
    virtual void textOut(int x, int y, const char* text, int count) = 0;
    // Draws the whole text: its size is the count.
    void textOut(int x, int y, std::string_view text) {
        textOut(x, y, text.data(), static_cast<int>(text.size()));
    }

protected:
    Surface() = default;
    ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

} // namespace toolkit
