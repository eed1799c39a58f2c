#pragma once

#include <string_view>

// The text without the blanks before and after it; nothing for a text of blanks alone.
constexpr std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
