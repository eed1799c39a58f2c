#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// The one writer of decimal numbers, for any text that appends a std::string_view (std::string,
// FixedText), and the one reader of amounts in DM. The programs do without std::to_string,
// which would bring the run-time's formatted printing (about 20 KB) into them.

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

// The Pfennig of an amount in DM as a text gives it: 1 to mostMarkDigits digits (at most 16),
// then, if there is one, one of `separators` and one or two places: "1,32", "2,4" and "3" give
// 132, 240 and 300. Nothing for any other text.
constexpr std::optional<std::int64_t>
readPfennig(std::string_view text, std::string_view separators, std::size_t mostMarkDigits) {
    // The value of 1 to mostDigits digits and nothing else; -1 for any other text.
    constexpr auto valueOfDigits = [](std::string_view digits,
                                      std::size_t mostDigits) -> std::int64_t {
        if (digits.empty() || digits.size() > mostDigits)
            return -1;
        std::int64_t value = 0;
        for (char digit : digits) {
            if (digit < '0' || digit > '9')
                return -1;
            value = value * 10 + (digit - '0');
        }
        return value;
    };
    const std::size_t separator = text.find_first_of(separators);
    const std::int64_t marks = valueOfDigits(text.substr(0, separator), mostMarkDigits);
    if (marks < 0)
        return std::nullopt;
    if (separator == std::string_view::npos)
        return marks * 100;
    const std::string_view places = text.substr(separator + 1);
    const std::int64_t pfennig = valueOfDigits(places, 2);
    if (pfennig < 0)
        return std::nullopt;
    return marks * 100 + (places.size() == 1 ? pfennig * 10 : pfennig);
}
