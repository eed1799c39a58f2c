#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// The parts one after the other, for building messages from literals and numbers.
inline std::string joinText(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts)
        text += part;
    return text;
}
