#include "text/win32/ansi_or_wide.h"

#include "text/cp1252.h"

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

// Never sets 0, so GetVersion is not asked afterwards.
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
        wide_.assign(utf16.begin(), utf16.end());
}

HANDLE createFile(const PlatformText& path, DWORD access, DWORD share, DWORD disposition) {
    if (ansiFunctions())
        return CreateFileA(path.ansi(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    return CreateFileW(path.wide(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

bool findFirstFile(const PlatformText& path) {
    HANDLE search;
    if (ansiFunctions()) {
        WIN32_FIND_DATAA found;
        search = FindFirstFileA(path.ansi(), &found);
    } else {
        WIN32_FIND_DATAW found;
        search = FindFirstFileW(path.wide(), &found);
    }
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return true;
}

bool createDirectory(const PlatformText& path) {
    if (ansiFunctions())
        return CreateDirectoryA(path.ansi(), nullptr) != 0;
    return CreateDirectoryW(path.wide(), nullptr) != 0;
}

DWORD fileAttributes(const PlatformText& path) {
    return ansiFunctions() ? GetFileAttributesA(path.ansi()) : GetFileAttributesW(path.wide());
}

bool deleteFile(const PlatformText& path) {
    return (ansiFunctions() ? DeleteFileA(path.ansi()) : DeleteFileW(path.wide())) != 0;
}

bool moveFile(const PlatformText& from, const PlatformText& to) {
    if (ansiFunctions())
        return MoveFileA(from.ansi(), to.ansi()) != 0;
    return MoveFileW(from.wide(), to.wide()) != 0;
}

std::string currentDirectory() {
    if (ansiFunctions()) {
        std::string directory(GetCurrentDirectoryA(0, nullptr), '\0');
        const DWORD length =
            GetCurrentDirectoryA(static_cast<DWORD>(directory.size()), directory.data());
        directory.resize(length < directory.size() ? length : 0);
        return directory;
    }
    std::wstring directory(GetCurrentDirectoryW(0, nullptr), L'\0');
    const DWORD length =
        GetCurrentDirectoryW(static_cast<DWORD>(directory.size()), directory.data());
    directory.resize(length < directory.size() ? length : 0);
    return cp1252::fromWide(directory);
}

bool setCurrentDirectory(const std::string& windows1252) {
    const PlatformText directory(windows1252);
    if (ansiFunctions())
        return SetCurrentDirectoryA(directory.ansi()) != 0;
    return SetCurrentDirectoryW(directory.wide()) != 0;
}

} // namespace win32text
