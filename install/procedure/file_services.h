#pragma once

#include "install/procedure/install_result.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// An open file of a FileServices implementation; its value means something only there.
struct FileHandle {
    std::uintptr_t value = 0;
    bool operator==(const FileHandle&) const = default;
};

struct OpenOutcome {
    FileHandle handle;
    ErrorNumber error = noError;
};

struct TransferOutcome {
    std::size_t count = 0;
    ErrorNumber error = noError;
};

// The file services the installation needs. Paths are Windows-1252 texts, used exactly as
// given; every error comes back in the DOS numbering.
class FileServices {
public:
    virtual ~FileServices() = default;

    // True if an ordinary file or a directory of that name exists.
    virtual bool findEntry(const std::string& path) = 0;
    // Creates one directory level; its parent must exist.
    virtual ErrorNumber makeDirectory(const std::string& path) = 0;
    // The current directory of the current drive: "A:\" at the root, "A:\SETUP" below it.
    virtual std::string currentDirectory() = 0;

    // Opens an existing file for reading only.
    virtual OpenOutcome openForReading(const std::string& path) = 0;
    // Opens an existing file for writing without changing it.
    virtual OpenOutcome openExistingForWriting(const std::string& path) = 0;
    // Creates a new file with normal attributes; fails with fileExists if the name is taken.
    virtual OpenOutcome createNew(const std::string& path) = 0;

    virtual TransferOutcome read(FileHandle file, std::span<char> buffer) = 0;
    virtual TransferOutcome write(FileHandle file, std::span<const char> bytes) = 0;
    virtual ErrorNumber close(FileHandle file) = 0;

    // Puts the file `from` in the place of `to`, replacing a file of that name.
    virtual ErrorNumber replace(const std::string& from, const std::string& to) = 0;
    virtual ErrorNumber remove(const std::string& path) = 0;
};
