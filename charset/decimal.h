#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The one writer of decimal numbers, for any text that appends a std::string_view (std::string,
// FixedText). The programs do without std::to_string, which would bring the run-time's
// formatted printing (about 20 KB) into them.

// The digits of a value, without leading zeros ("0" for zero).
template <typename Text> constexpr void appendDecimal(Text& text, std::uint64_t value) {
    constexpr std::size_t capacity = 20;
    char digits[capacity];
    std::size_t first = capacity;
    do {
        digits[--first] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    text.append(std::string_view(digits + first, capacity - first));
}

// A value below 100 as two digits, a "0" in front of one digit.
template <typename Text> constexpr void appendTwoDigits(Text& text, unsigned value) {
    const char digits[2] = {static_cast<char>('0' + value / 10 % 10),
                            static_cast<char>('0' + value % 10)};
    text.append(std::string_view(digits, 2));
}

// An amount in Pfennig as DM with two decimals after the separator: 132 and ',' give "1,32",
// -5 and '.' give "-0.05".
template <typename Text>
constexpr void appendPfennig(Text& text, std::int64_t pfennig, char separator) {
    const std::uint64_t magnitude = pfennig < 0 ? 0u - static_cast<std::uint64_t>(pfennig)
                                                : static_cast<std::uint64_t>(pfennig);
    if (pfennig < 0)
        text.append(std::string_view("-"));
    appendDecimal(text, magnitude / 100);
    text.append(std::string_view(&separator, 1));
    appendTwoDigits(text, static_cast<unsigned>(magnitude % 100));
}
