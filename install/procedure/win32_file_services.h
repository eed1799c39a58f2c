#pragma once

#include "install/procedure/file_services.h"

// The file services of Win32. Paths are converted from Windows-1252 to UTF-16 and handed to the
// wide functions, so no OEM conversion is needed and umlauts reach the file system whatever the
// machine's code pages are.
class Win32FileServices final : public FileServices {
public:
    bool findEntry(const std::string& path) override;
    ErrorNumber makeDirectory(const std::string& path) override;
    std::string currentDirectory() override;
    OpenOutcome openForReading(const std::string& path) override;
    OpenOutcome openExistingForWriting(const std::string& path) override;
    OpenOutcome createNew(const std::string& path) override;
    TransferOutcome read(FileHandle file, std::span<char> buffer) override;
    TransferOutcome write(FileHandle file, std::span<const char> bytes) override;
    ErrorNumber close(FileHandle file) override;
    ErrorNumber replace(const std::string& from, const std::string& to) override;
    ErrorNumber remove(const std::string& path) override;
};
