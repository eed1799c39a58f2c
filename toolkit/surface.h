#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace toolkit {

// A colour of the platform's 24-bit RGB.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour black{0, 0, 0};
inline constexpr Colour white{255, 255, 255};

// The pattern of black lines drawn over a filled rectangle, so that fills differ also in grey
// and for those who do not tell their colours apart.
enum class Hatch {
    None,
    Horizontal,
    Vertical,
    ForwardDiagonal,
    BackwardDiagonal,
    Cross,
    DiagonalCross
};

// A rectangle in pixels of the client area: its top-left corner and its size.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// One piece of a text drawn piece by piece: exactly `count` characters of `text`.
struct TextSpan {
    const char* text = nullptr;
    int count = 0;
};

// Where a text stands against its x: its left end, its middle or its right end there.
enum class TextAlign { Left, Centre, Right };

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
    // Draws the pieces one after the other with the first one's top-left corner at (x, y),
    // each with its own count and where the one before it ends as this surface measures it in
    // its own pixels, so that the pieces read as the one text they join to at every scale.
    virtual void textOutInPieces(int x, int y, std::span<const TextSpan> pieces) = 0;
    // Draws the whole text with its top at y and its left end, middle or right end at x.
    virtual void alignedTextOut(int x, int y, std::string_view text, TextAlign align) = 0;
    // Fills the rectangle with the colour, then draws the hatch's black lines over it.
    virtual void fillRect(const Rect& rect, Colour colour, Hatch hatch = Hatch::None) = 0;
    // A line one pixel wide from (x1, y1) up to, not including, (x2, y2).
    virtual void line(int x1, int y1, int x2, int y2, Colour colour) = 0;

protected:
    Surface() = default;
    ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

} // namespace toolkit
