/*
 * Plays the file services on two containers, a map from path to content and a set of directory
 * paths. Opening a file hands out a number that leads to its path and read position; reads and
 * writes then find the content through that path. An open file must therefore keep its entry in
 * the map, or at() throws.
 */
#include "install/procedure/memory_file_services.h"

#include <algorithm>

// The parent is looked up without its final backslash: "A:\SETUP\x" needs "A:\SETUP" in the set,
// and "A:\x" needs "A:".
bool MemoryFileServices::directoryOf(const std::string& path) const {
    const std::size_t slash = path.rfind('\\');
    return slash != std::string::npos && directories.count(path.substr(0, slash)) != 0;
}

bool MemoryFileServices::findEntry(const std::string& path) {
    return files.count(path) != 0 || directories.count(path) != 0;
}

ErrorNumber MemoryFileServices::makeDirectory(const std::string& path) {
    if (findEntry(path) || !directoryOf(path))
        return accessDenied;
    directories.insert(path);
    return noError;
}

OpenOutcome MemoryFileServices::open(const std::string& path) {
    open_[nextHandle_] = {path, 0};
    return {{nextHandle_++}, noError};
}

OpenOutcome MemoryFileServices::openForReading(const std::string& path) {
    if (files.count(path) == 0)
        return {{}, directoryOf(path) ? fileNotFound : pathNotFound};
    return open(path);
}

OpenOutcome MemoryFileServices::openExistingForWriting(const std::string& path) {
    return openForReading(path);
}

OpenOutcome MemoryFileServices::createNew(const std::string& path) {
    if (!directoryOf(path))
        return {{}, pathNotFound};
    if (findEntry(path))
        return {{}, fileExists};
    // The subscript alone creates the entry, with empty content.
    files[path];
    return open(path);
}

TransferOutcome MemoryFileServices::read(FileHandle file, std::span<char> buffer) {
    OpenFile& opened = open_.at(file.value);
    const std::string& content = files.at(opened.path);
    // At the end of the content the count is 0, which the block copy takes as the end of the file.
    const std::size_t count = std::min(buffer.size(), content.size() - opened.position);
    std::copy_n(content.begin() + static_cast<std::ptrdiff_t>(opened.position), count,
                buffer.begin());
    opened.position += count;
    return {count, noError};
}

TransferOutcome MemoryFileServices::write(FileHandle file, std::span<const char> bytes) {
    // Writes go to the end of the content and ignore the read position.
    files.at(open_.at(file.value).path).append(bytes.begin(), bytes.end());
    return {bytes.size(), noError};
}

ErrorNumber MemoryFileServices::close(FileHandle file) {
    return open_.erase(file.value) != 0 ? noError : 6;
}

ErrorNumber MemoryFileServices::replace(const std::string& from, const std::string& to) {
    // An existing `to` is overwritten; a missing `from` throws before anything is erased.
    files[to] = files.at(from);
    files.erase(from);
    return noError;
}

ErrorNumber MemoryFileServices::remove(const std::string& path) {
    return files.erase(path) != 0 ? noError : fileNotFound;
}
