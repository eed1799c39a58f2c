// The file functions that only the installer's file services use, in a file of their own so
// that the meter does not carry them.
#include "charset/cp1252.h"
#include "charset/win32/platform_text.h"

namespace win32text {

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
