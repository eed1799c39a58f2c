#include "charset/win32/platform_text.h"

#include "charset/cp1252.h"

static_assert(sizeof(wchar_t) == sizeof(char16_t), "the platform's wide texts are UTF-16");

namespace win32text {

namespace {

// 0: not read yet; 1: A functions; 2: W functions.
int chosenFunctions = 0;

} // namespace

bool ansiFunctions() {
    if (chosenFunctions == 0)
        chosenFunctions = (GetVersion() & 0x80000000u) != 0 ? 1 : 2;
    return chosenFunctions == 1;
}

void useAnsiFunctions(bool ansi) {
    chosenFunctions = ansi ? 1 : 2;
}

PlatformText::PlatformText(std::string_view windows1252) {
    if (ansiFunctions())
        ansi_ = windows1252;
    else
        wide_ = cp1252::toWide(windows1252);
}

PlatformText::PlatformText(std::u16string_view utf16) {
    if (ansiFunctions())
        ansi_ = cp1252::fromUtf16(utf16);
    else
        wide_.assign(reinterpret_cast<const wchar_t*>(utf16.data()), utf16.size());
}

HANDLE createFile(const PlatformText& path, DWORD access, DWORD share, DWORD disposition) {
    if (ansiFunctions())
        return CreateFileA(path.ansi(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    return CreateFileW(path.wide(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

bool deleteFile(const PlatformText& path) {
    return (ansiFunctions() ? DeleteFileA(path.ansi()) : DeleteFileW(path.wide())) != 0;
}

} // namespace win32text
