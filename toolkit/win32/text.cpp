/*
 * Converts between Windows-1252 bytes and UTF-16 one unit for one, so the result has as many
 * characters as the input. high1252 serves both directions: indexed by the byte towards UTF-16,
 * searched for the code on the way back.
 */
#include "toolkit/win32/text.h"

#include <array>

namespace toolkit::win32 {

namespace {

// Windows-1252 0x80..0x9F; the five unassigned bytes keep their own code.
constexpr std::array<char16_t, 32> high1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

wchar_t toWide(unsigned char c) {
    if (c >= 0x80 && c <= 0x9F)
        return static_cast<wchar_t>(high1252[c - 0x80]);
    return static_cast<wchar_t>(c);
}

char toNarrow(wchar_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // 0x20AC is found at index 0 and becomes byte 0x80; 0x0080 itself is not in the table and
    // becomes '?'.
    for (std::size_t i = 0; i < high1252.size(); ++i) {
        if (high1252[i] == static_cast<char16_t>(c))
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

} // namespace

void toUtf16(std::string_view text, wchar_t* out) {
    // Writes no terminating null.
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = toWide(static_cast<unsigned char>(text[i]));
}

std::wstring toUtf16(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    toUtf16(text, wide.data());
    return wide;
}

std::string fromUtf16(std::wstring_view text) {
    std::string narrow(text.size(), '\0');
    // A surrogate pair gives two '?', one for each half.
    for (std::size_t i = 0; i < text.size(); ++i)
        narrow[i] = toNarrow(text[i]);
    return narrow;
}

} // namespace toolkit::win32
