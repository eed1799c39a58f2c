#pragma once

#include "install/procedure/file_services.h"

// The file services of Win32. On NT paths are converted from Windows-1252 to UTF-16 and handed to
// the wide functions, so no OEM conversion is needed and umlauts reach the file system whatever
// the machine's code pages are; Windows 9x gets them as they are through the ANSI functions
// (charset/win32/platform_text.h).
//
// Replacing a file: NT moves the complete new copy over the old file in one step
// (MoveFileExW). Windows 9x has no such step: the old file is renamed aside, the new copy takes
// its name, then the old one is deleted; if the new copy cannot take the name the old one is put
// back. What remains promised there: the old file stays whole until the new copy is complete and
// in place, and a failure leaves the old file in its place or reports an error; only a failure
// of the putting back itself (or a power cut between the two renames) leaves the old file
// whole under the name "<new copy>~" beside the new copy, instead of under its own name.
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
