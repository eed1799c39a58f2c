#pragma once

#include <cstddef>
#include <string_view>

// The text without the blanks before and after it, as a typed figure is read: " 10 " gives
// "10", a text of blanks only gives "".
constexpr std::string_view trimmedBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
