/*
 * Declares a file system that exists only in its own members. Tests fill and inspect the public
 * containers directly, while code under test goes through the FileServices interface; both see the
 * same state.
 */
#pragma once

#include "install/procedure/file_services.h"

#include <map>
#include <set>
#include <string>

// Files and directories held in memory, for the window tests on the headless backend, which
// have no Win32 file system. Paths are compared exactly.
class MemoryFileServices final : public FileServices {
public:
    std::map<std::string, std::string> files;
    // Held without a final backslash, since parents are looked up in that form.
    std::set<std::string> directories;
    std::string current = "A:\\";

    bool findEntry(const std::string& path) override;
    ErrorNumber makeDirectory(const std::string& path) override;
    std::string currentDirectory() override { return current; }
    OpenOutcome openForReading(const std::string& path) override;
    OpenOutcome openExistingForWriting(const std::string& path) override;
    OpenOutcome createNew(const std::string& path) override;
    TransferOutcome read(FileHandle file, std::span<char> buffer) override;
    TransferOutcome write(FileHandle file, std::span<const char> bytes) override;
    ErrorNumber close(FileHandle file) override;
    ErrorNumber replace(const std::string& from, const std::string& to) override;
    ErrorNumber remove(const std::string& path) override;

private:
    struct OpenFile {
        std::string path;
        std::size_t position = 0;
    };
    OpenOutcome open(const std::string& path);
    bool directoryOf(const std::string& path) const;

    // An entry lives from the opening of a file until its close.
    std::map<std::uintptr_t, OpenFile> open_;
    // Starts at 1 and only counts up, so a default FileHandle with value 0 does not match an open
    // file.
    std::uintptr_t nextHandle_ = 1;
};
