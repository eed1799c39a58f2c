// The headless backend's help file access: the C library on the build machine.
#include "toolkit/help/help_source.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace toolkit::help {
namespace {

std::string programDirectory() {
    std::error_code error;
    // The link leads to the running program's file; if it can't be read, the empty result makes
    // searchHelpFile skip this directory.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string{} : program.parent_path().string();
}

LoadedHelpFile loadPath(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    // errno is read at once, before another library call can change it.
    if (file == nullptr)
        return openFailure(errno);
    auto loaded = readBounded(file);
    std::fclose(file);
    return loaded;
}

} // namespace

LoadedHelpFile loadHelpFile(std::string_view fileName) {
    const std::string name(fileName);
    const auto directory = programDirectory();
    // An empty directory stays empty here; adding "/" would turn it into a path at the root.
    return searchHelpFile(fileName, directory.empty() ? directory : directory + "/" + name, name,
                          loadPath);
}

} // namespace toolkit::help
