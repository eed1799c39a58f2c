// The one Windows-1252 mapping: every byte there and back, the characters it lacks, the
// compile-time literal, and under the real platform the same table as the platform's own.
#include "charset/cp1252.h"
#include "charset/cp1252_literal.h"

#include <gtest/gtest.h>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

TEST(Cp1252, EveryByteGoesToOneCharacterAndBack) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const char16_t character = cp1252::characterOf(byte[0]);
        EXPECT_EQ(cp1252::fromUtf16(std::u16string(1, character)), byte) << b;
        EXPECT_EQ(cp1252::toWide(byte), std::wstring(1, static_cast<wchar_t>(character))) << b;
        EXPECT_EQ(cp1252::fromWide(cp1252::toWide(byte)), byte) << b;
    }
}

TEST(Cp1252, TheCharactersOfTheHighBytes) {
    struct Case {
        char byte;
        char16_t character;
    };
    const Case cases[] = {
        {'\x80', u'€'},
        {'\x84', u'„'},
        {'\x93', u'“'},
        {'\x9F', u'Ÿ'},
        {'\xA0', u'\u00A0'},
        {'\xE4', u'ä'},
        {'\xDF', u'ß'},
        {'\xFF', u'ÿ'},
        // Unassigned in Windows-1252: the byte keeps its own code.
        {'\x81', u'\u0081'},
        {'\x8D', u'\u008D'},
        {'\x8F', u'\u008F'},
        {'\x90', u'\u0090'},
        {'\x9D', u'\u009D'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp1252::characterOf(c.byte), c.character) << static_cast<int>(c.character);
}

TEST(Cp1252, ACharacterItLacksBecomesOneQuestionMark) {
    struct Case {
        const char* name;
        std::u16string utf16;
        std::string expected;
    };
    const Case cases[] = {
        {"letters of another code page", u"Łódź",
         "?\xF3"
         "d?"},
        {"a surrogate pair", u"a\U0001F600b", "a?b"},
        {"a high surrogate at the end", u"a\xD800", "a?"},
        {"a low surrogate alone", u"\xDC00z", "?z"},
        {"two high surrogates, then a low one", u"\xD800\xD800\xDC00", "??"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp1252::fromUtf16(c.utf16), c.expected) << c.name;
#ifdef _WIN32
        EXPECT_EQ(cp1252::fromWide(std::wstring(c.utf16.begin(), c.utf16.end())), c.expected)
            << c.name;
#endif
    }
}

TEST(Cp1252, TheLiteralUsesTheSameTable) {
    std::string assignedHighBytes;
    for (int b = 0x80; b <= 0x9F; ++b)
        if (cp1252::characterOf(static_cast<char>(b)) != b)
            assignedHighBytes += static_cast<char>(b);
    EXPECT_EQ("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ"_cp1252, assignedHighBytes);
    EXPECT_EQ(std::string_view("Größe ½ © Gespräch?"_cp1252), "Gr\xF6\xDF"
                                                              "e \xBD \xA9 Gespr\xE4"
                                                              "ch?");
}

#ifdef _WIN32
TEST(Cp1252, TheSameTableAsThePlatformsConversion) {
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        wchar_t platform = 0;
        ASSERT_EQ(MultiByteToWideChar(1252, 0, &byte, 1, &platform, 1), 1) << b;
        EXPECT_EQ(cp1252::characterOf(byte), platform) << b;
    }
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const auto wide = static_cast<wchar_t>(c);
        char platform = 0;
        ASSERT_EQ(WideCharToMultiByte(1252, WC_NO_BEST_FIT_CHARS, &wide, 1, &platform, 1, nullptr,
                                      nullptr),
                  1)
            << static_cast<unsigned>(c);
        EXPECT_EQ(cp1252::byteOf(c), platform) << static_cast<unsigned>(c);
    }
}
#endif

} // namespace
