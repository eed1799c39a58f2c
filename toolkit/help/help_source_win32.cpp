// The Win32 backend's help file access: UTF-16 paths on NT, so that any directory name works;
// Windows-1252 paths on Windows 9x, which has no wide file functions
// (text/win32/ansi_or_wide.h).
#include "text/cp1252.h"
#include "text/win32/ansi_or_wide.h"
#include "toolkit/help/help_source.h"

#include <cerrno>
#include <cstdio>
#include <windows.h>

namespace toolkit::help {
namespace {

// The directory of the running program, as GetModuleFileNameA or W gives it.
template <typename Char, typename Function>
std::basic_string<Char> programDirectory(Function moduleFileName) {
    std::basic_string<Char> path(MAX_PATH, Char{});
    for (;;) {
        const DWORD length = moduleFileName(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const auto slash = path.find_last_of(std::basic_string<Char>{Char{'\\'}, Char{'/'}});
    return slash == std::basic_string<Char>::npos ? std::basic_string<Char>{}
                                                  : path.substr(0, slash);
}

LoadedHelpFile loaded(std::FILE* file) {
    if (file == nullptr)
        return openFailure(errno);
    auto loaded = readBounded(file);
    std::fclose(file);
    return loaded;
}

LoadedHelpFile loadWidePath(const std::wstring& path) {
    return loaded(_wfopen(path.c_str(), L"rb"));
}

LoadedHelpFile loadAnsiPath(const std::string& path) {
    return loaded(std::fopen(path.c_str(), "rb"));
}

} // namespace

LoadedHelpFile loadHelpFile(std::string_view fileName) {
    if (win32text::ansiFunctions()) {
        const std::string name(fileName);
        const auto directory = programDirectory<char>(GetModuleFileNameA);
        return searchHelpFile(fileName, directory.empty() ? directory : directory + "\\" + name,
                              name, loadAnsiPath);
    }
    const auto name = cp1252::toWide(fileName);
    const auto directory = programDirectory<wchar_t>(GetModuleFileNameW);
    return searchHelpFile(fileName, directory.empty() ? directory : directory + L"\\" + name, name,
                          loadWidePath);
}

} // namespace toolkit::help
