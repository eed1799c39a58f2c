/*
 * Measures text by adding up fixed widths from a table, one per character, so results do not
 * depend on the fonts of the machine running the tests. There is no spacing between characters,
 * and the widths of two pieces add up to the width of the joined text.
 */
#include "toolkit/headless/system_font.h"

#include <array>

namespace toolkit::headless {

namespace {

// Characters 32 to 255 of Windows-1252, as GetTextExtentPoint32 measures each in the System
// font at 96 DPI under the test rig; below 32 nothing is drawn.
constexpr std::array<unsigned char, 224> widths = {
    4,  4,  6,  8,  8,  11, 9,  4,  4,  4,  6,  8,  4,  4,  4,  4,  //
    8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  4,  4,  8,  8,  8,  8,  //
    14, 8,  10, 9,  10, 9,  8,  10, 10, 4,  7,  9,  8,  12, 10, 10, //
    9,  10, 10, 9,  8,  10, 8,  14, 9,  10, 9,  4,  4,  4,  5,  8,  //
    5,  8,  8,  7,  8,  8,  4,  8,  8,  4,  4,  7,  4,  12, 8,  8,  //
    8,  8,  5,  8,  4,  8,  8,  10, 8,  8,  8,  5,  4,  5,  5,  4,  //
    4,  4,  5,  4,  6,  8,  10, 10, 4,  15, 9,  8,  4,  4,  9,  4,  //
    4,  4,  4,  7,  7,  7,  6,  9,  4,  9,  8,  7,  4,  4,  8,  4,  //
    9,  4,  8,  8,  8,  8,  4,  8,  5,  10, 5,  7,  8,  4,  10, 8,  //
    5,  8,  4,  4,  5,  8,  7,  4,  5,  4,  5,  7,  11, 11, 11, 8,  //
    8,  8,  8,  8,  8,  8,  13, 9,  9,  9,  9,  9,  4,  4,  4,  4,  //
    10, 10, 10, 10, 10, 10, 10, 8,  10, 10, 10, 10, 10, 10, 9,  8,  //
    8,  8,  8,  8,  8,  8,  12, 7,  8,  8,  8,  8,  4,  4,  4,  4,  //
    8,  8,  8,  8,  8,  8,  8,  6,  8,  8,  8,  8,  8,  8,  8,  8,  //
};

} // namespace

// "Hi" gives 10 + 4 = 14; an empty text gives 0, and a tab or line break adds nothing.
int systemFontWidth(std::string_view text) {
    int width = 0;
    for (char c : text) {
        // Where char is signed, a character such as 0xE4 would be negative and be skipped as if
        // below 32. As unsigned it is 228, which reads entry 196, a width of 8.
        const auto code = static_cast<unsigned char>(c);
        if (code >= 32)
            width += widths[code - 32];
    }
    return width;
}

} // namespace toolkit::headless
