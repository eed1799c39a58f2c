#pragma once

#include "charset/compile_time_failure.h"
#include "charset/cp1252.h"

#include <cstddef>

namespace cp1252 {

// A UTF-8 string literal turned into Windows-1252 bytes at compile time, so that German texts
// are written as they read: "Gesprächsliste"_cp1252 is a string literal of those bytes (an
// array with its terminator), usable wherever one is. A character that Windows-1252 lacks
// does not compile.
template <std::size_t N> struct Literal {
    char chars[N]{};
    std::size_t size = 0;

    consteval Literal(const char (&utf8)[N]) {
        for (std::size_t i = 0; i + 1 < N;)
            chars[size++] = byteOfLiteral(decode(utf8, i));
    }

    static consteval char32_t decode(const char (&utf8)[N], std::size_t& i) {
        auto lead = static_cast<unsigned char>(utf8[i++]);
        int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 0; k < extra; ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i++]) & 0x3F);
        return c;
    }

    static consteval char byteOfLiteral(char32_t c) {
        const char byte = byteOf(c);
        if (byte == missingCharacter && c != U'?')
            compileTimeFailure("not a Windows-1252 character");
        return byte;
    }
};

// The bytes of one literal: exactly as many as it holds, and the terminator.
template <Literal text> struct LiteralBytes {
    struct Array {
        char bytes[text.size + 1]{};
    };
    static constexpr Array array = [] {
        Array made;
        for (std::size_t i = 0; i < text.size; ++i)
            made.bytes[i] = text.chars[i];
        return made;
    }();
};

} // namespace cp1252

template <cp1252::Literal text> consteval const char (&operator""_cp1252())[text.size + 1] {
    return cp1252::LiteralBytes<text>::array.bytes;
}
