/*
 * Sorts out names and failed opens for the backends' search, and reads an opened file into memory
 * in blocks of up to 16 KiB.
 */
#include "toolkit/help/help_source.h"

#include "toolkit/help/help_file.h"

#include <algorithm>
#include <cerrno>

namespace toolkit::help {

bool namesDirectory(std::string_view fileName) {
    // A colon counts too, so "c:test.hlp" is opened as given.
    return fileName.find_first_of("\\/:") != std::string_view::npos;
}

LoadedHelpFile openFailure(int errorNumber) {
    const bool missing = errorNumber == ENOENT || errorNumber == ENOTDIR;
    return {missing ? HelpFileLoad::NotFound : HelpFileLoad::Unreadable, {}};
}

LoadedHelpFile readBounded(std::FILE* file) {
    constexpr std::size_t limit = maxHelpFileBytes + 1;
    LoadedHelpFile loaded{HelpFileLoad::Loaded, {}};
    char block[16 * 1024];
    while (loaded.bytes.size() < limit) {
        const auto wanted = std::min(sizeof block, limit - loaded.bytes.size());
        const auto got = std::fread(block, 1, wanted, file);
        loaded.bytes.append(block, got);
        // A short read means the end or an error; ferror below decides which.
        if (got < wanted)
            break;
    }
    if (std::ferror(file))
        return {HelpFileLoad::Unreadable, {}};
    return loaded;
}

} // namespace toolkit::help
