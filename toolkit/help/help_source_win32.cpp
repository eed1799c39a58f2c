// The Win32 backend's help file access: UTF-16 paths, so that any directory name works.
#include "text/cp1252.h"
#include "toolkit/help/help_source.h"

#include <cerrno>
#include <cstdio>
#include <windows.h>

namespace toolkit::help {
namespace {

std::wstring programDirectory() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), path.size());
        if (length == 0)
            return {};
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring{} : path.substr(0, slash);
}

LoadedHelpFile loadPath(const std::wstring& path) {
    std::FILE* file = _wfopen(path.c_str(), L"rb");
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
