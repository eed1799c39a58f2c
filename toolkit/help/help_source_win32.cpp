// The Win32 backend's help file access: UTF-16 paths on NT, so that any directory name works;
// Windows-1252 paths on Windows 9x, which has no wide file functions
// (charset/win32/platform_text.h).
#include "charset/cp1252.h"
#include "charset/win32/platform_text.h"
#include "toolkit/help/help_source.h"

#include <cerrno>
#include <cstdio>
#include <windows.h>

namespace toolkit::help {
namespace {

// The directory of the running program; GetModuleFileNameA on Windows 9x.
std::wstring programDirectory() {
    std::wstring path;
    if (win32text::ansiFunctions()) {
        char ansi[MAX_PATH];
        const DWORD length = GetModuleFileNameA(nullptr, ansi, MAX_PATH);
        if (length == 0 || length >= MAX_PATH)
            return {};
        path = cp1252::toWide(std::string_view(ansi, length));
    } else {
        path.resize(MAX_PATH);
        for (;;) {
            const DWORD length =
                GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
            if (length == 0)
                return {};
            if (length < path.size()) {
                path.resize(length);
                break;
            }
            path.resize(path.size() * 2);
        }
    }
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring{} : path.substr(0, slash);
}

// Opens with _wfopen, or on Windows 9x with fopen and the path in Windows-1252 (it came from
// there).
LoadedHelpFile loadPath(const std::wstring& path) {
    std::FILE* file = win32text::ansiFunctions() ? std::fopen(cp1252::fromWide(path).c_str(), "rb")
                                                 : _wfopen(path.c_str(), L"rb");
    if (file == nullptr)
        return openFailure(errno);
    auto loaded = readBounded(file);
    std::fclose(file);
    return loaded;
}

} // namespace

LoadedHelpFile loadHelpFile(std::string_view fileName) {
    const auto name = cp1252::toWide(fileName);
    const auto directory = programDirectory();
    return searchHelpFile(fileName, directory.empty() ? directory : directory + L"\\" + name, name,
                          loadPath);
}

} // namespace toolkit::help
