#pragma once

// A surface for the benchmarks that draws nothing: it measures texts as the headless
// backend's surface does and counts what it was given, so that no drawing is left out.

#include "toolkit/headless/system_font.h"
#include "toolkit/surface.h"

#include <span>
#include <string_view>

class NullSurface : public toolkit::Surface {
public:
    using Surface::textOut;
    using Surface::textWidth;
    void textOut(int, int, const char* text, int count) override { characters += count + *text; }
    int textWidth(const char* text, int count) override {
        return toolkit::headless::systemFontWidth(
            std::string_view(text, static_cast<std::size_t>(count)));
    }
    void textOutInPieces(int, int, std::span<const toolkit::TextSpan> pieces) override {
        for (const toolkit::TextSpan& piece : pieces)
            characters += piece.count;
    }
    void alignedTextOut(int, int, std::string_view text, toolkit::TextAlign) override {
        characters += static_cast<long>(text.size());
    }
    void fillRect(const toolkit::Rect& rect, toolkit::Colour, toolkit::Hatch) override {
        pixels += rect.width * rect.height;
    }
    void line(int x1, int, int x2, int, toolkit::Colour) override { pixels += x2 - x1; }
    long characters = 0;
    long pixels = 0;
};
