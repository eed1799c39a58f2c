#include "charset/cp1252.h"

namespace cp1252 {

namespace {

constexpr bool isHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

constexpr bool isLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

template <typename Char> std::string narrowed(std::basic_string_view<Char> text) {
    std::string narrow;
    narrow.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<char32_t>(text[i]);
        // A surrogate pair is one character that Windows-1252 lacks.
        if (isHighSurrogate(c) && i + 1 < text.size() &&
            isLowSurrogate(static_cast<char32_t>(text[i + 1])))
            ++i;
        narrow += byteOf(c);
    }
    return narrow;
}

} // namespace

std::string fromUtf16(std::u16string_view text) {
    return narrowed(text);
}

void toWide(std::string_view text, wchar_t* out) {
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<wchar_t>(characterOf(text[i]));
}

std::wstring toWide(std::string_view text) {
    std::wstring wide(text.size(), L'\0');
    toWide(text, wide.data());
    return wide;
}

std::string fromWide(std::wstring_view text) {
    return narrowed(text);
}

} // namespace cp1252
