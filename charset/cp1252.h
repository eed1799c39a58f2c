#pragma once

// Windows-1252, the character set of every text the programs hold, and its one mapping to
// and from UTF-16 (the platform's wide functions, the file dialogs' paths).

#include <array>
#include <string>
#include <string_view>

namespace cp1252 {

// The characters of the bytes 0x80..0x9F. The five bytes that Windows-1252 leaves unassigned
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own code, as the platform's conversion does, so
// that every byte goes there and back unchanged.
inline constexpr std::array<char16_t, 32> highCharacters = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

inline constexpr char missingCharacter = '?';

// The character of a byte; every byte has one.
constexpr char16_t characterOf(char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b >= 0x80 && b <= 0x9F ? highCharacters[b - 0x80] : char16_t{b};
}

// The byte of a character, or missingCharacter for one that Windows-1252 lacks.
constexpr char byteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < highCharacters.size(); ++i)
        if (highCharacters[i] == c)
            return static_cast<char>(0x80 + i);
    return missingCharacter;
}

// A character that Windows-1252 lacks becomes missingCharacter; so does a surrogate pair
// (one character) and a lone surrogate.
std::string fromUtf16(std::u16string_view text);

// The same for the platform's wide strings; `out` holds at least text.size() characters.
std::wstring toWide(std::string_view text);
void toWide(std::string_view text, wchar_t* out);
std::string fromWide(std::wstring_view text);

} // namespace cp1252
