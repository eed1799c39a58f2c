#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// A short Windows-1252 text held in place, without allocation. Appending past the
// capacity cuts the text; the bytes after the end are blanks, so a drawing call
// given a count up to the capacity never reads past the buffer.
template <std::size_t Capacity> class FixedText {
public:
    static constexpr std::size_t capacity = Capacity;

    constexpr FixedText() { chars_.fill(' '); }
    constexpr FixedText(std::string_view text) : FixedText() { append(text); }

    constexpr void append(std::string_view text) {
        for (char c : text) {
            if (size_ == Capacity)
                return;
            chars_[size_++] = c;
        }
    }

    constexpr const char* data() const { return chars_.data(); }
    constexpr std::size_t size() const { return size_; }
    constexpr std::string_view view() const { return {chars_.data(), size_}; }

    friend constexpr bool operator==(const FixedText& a, const FixedText& b) {
        return a.view() == b.view();
    }
    friend constexpr bool operator==(const FixedText& a, std::string_view b) {
        return a.view() == b;
    }

private:
    std::array<char, Capacity> chars_{};
    std::size_t size_ = 0;
};
