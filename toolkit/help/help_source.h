// Finding and reading a help file, as the help call does it. A name without a directory is
// looked for in the program's own directory first, then in the current directory.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace toolkit::help {

enum class HelpFileLoad { Loaded, NotFound, Unreadable };

struct LoadedHelpFile {
    HelpFileLoad status = HelpFileLoad::NotFound;
    // At most maxHelpFileBytes + 1 bytes: enough for the reader to tell a file that is too large.
    std::string bytes;
};

// Implemented by each backend (help_source_win32.cpp, help_source_headless.cpp).
LoadedHelpFile loadHelpFile(std::string_view fileName);

// Shared by the backends.
bool namesDirectory(std::string_view fileName);
// The outcome of a failed open, from its errno value.
LoadedHelpFile openFailure(int errorNumber);
// Reads an open file to its end, or to one byte past the size limit; does not close it.
LoadedHelpFile readBounded(std::FILE* file);

// Tries `inProgramDirectory` first unless the name names a directory itself.
template <class Path, class Load>
LoadedHelpFile searchHelpFile(std::string_view fileName, const Path& inProgramDirectory,
                              const Path& asGiven, Load load) {
    if (!namesDirectory(fileName) && !inProgramDirectory.empty()) {
        auto found = load(inProgramDirectory);
        if (found.status != HelpFileLoad::NotFound)
            return found;
    }
    return load(asGiven);
}

} // namespace toolkit::help
