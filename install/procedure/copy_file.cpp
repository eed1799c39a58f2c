/*
 * Copies one file through a temporary neighbour of the destination. The source is opened first,
 * then the destination is probed, and only then is a temporary file created, filled block by
 * block, closed and moved over the destination. Each step runs only if the ones before it
 * succeeded, while both closes also run after a failure. The result keeps the first error together
 * with its step. Since all copies share one static buffer, they must run one after another.
 */
#include "install/procedure/copy_file.h"

#include <array>

namespace {

// The one buffer that carries every block of every file.
std::array<char, copyBlockSize> copyBuffer;

constexpr int temporaryNameAttempts = 99;

struct TemporaryFile {
    std::string path;
    OpenOutcome opened;
};

// A destination that exists must be one that may be written; a missing one is fine.
ErrorNumber checkReplaceable(FileServices& files, const std::string& destinationPath) {
    // The open itself is the test: a read-only file or a directory in the way is refused here,
    // before a temporary file exists that would need removing.
    const OpenOutcome existing = files.openExistingForWriting(destinationPath);
    if (existing.error == fileNotFound)
        return noError;
    if (existing.error == noError)
        files.close(existing.handle);
    return existing.error;
}

TemporaryFile createTemporary(FileServices& files, const std::string& destinationPath) {
    TemporaryFile temporary;
    for (int attempt = 1; attempt <= temporaryNameAttempts; ++attempt) {
        temporary.path = temporaryPathFor(destinationPath, attempt);
        temporary.opened = files.createNew(temporary.path);
        // Only a taken name leads to another attempt; success or a different error ends the loop.
        // If all 99 names are taken, the last fileExists is what the caller gets.
        if (temporary.opened.error != fileExists)
            break;
    }
    return temporary;
}

InstallResult copyBlocks(FileServices& files, FileHandle source, FileHandle destination) {
    for (;;) {
        const TransferOutcome read = files.read(source, copyBuffer);
        if (read.error != noError)
            return InstallResult::failed(read.error, CopyStep::ReadBlock);
        // A count of zero without an error is the end of the file, so an empty source gives an
        // empty copy.
        if (read.count == 0)
            return InstallResult::success();
        const TransferOutcome written =
            files.write(destination, std::span<const char>(copyBuffer.data(), read.count));
        if (written.error != noError)
            return InstallResult::failed(written.error, CopyStep::WriteBlock);
        // A write may take fewer bytes than offered without reporting an error, for example 1024
        // of 2048; that counts as a full disk.
        if (written.count != read.count)
            return InstallResult::failed(diskWriteError, CopyStep::WriteBlock);
    }
}

InstallResult copyIntoPlace(FileServices& files, const std::string& destinationPath,
                            FileHandle source) {
    if (const ErrorNumber error = checkReplaceable(files, destinationPath); error != noError)
        return InstallResult::failed(error, CopyStep::CreateDestination);
    const TemporaryFile temporary = createTemporary(files, destinationPath);
    if (temporary.opened.error != noError)
        return InstallResult::failed(temporary.opened.error, CopyStep::CreateDestination);
    InstallResult result = copyBlocks(files, source, temporary.opened.handle);
    // Closed after a failed copy too, and before the file is moved or removed. A close error
    // counts only if the blocks went through, so it cannot hide an earlier failure.
    const ErrorNumber closed = files.close(temporary.opened.handle);
    if (result.ok && closed != noError)
        result = InstallResult::failed(closed, CopyStep::CloseDestination);
    if (result.ok) {
        if (const ErrorNumber error = files.replace(temporary.path, destinationPath);
            error != noError)
            result = InstallResult::failed(error, CopyStep::CloseDestination);
    }
    // The outcome of the removal is ignored, so the caller still sees why the copy failed.
    if (!result.ok)
        files.remove(temporary.path);
    return result;
}

} // namespace

std::string temporaryPathFor(const std::string& destinationPath, int attempt) {
    return destinationPath + ".~" + std::to_string(attempt);
}

InstallResult copyFileBlockwise(FileServices& files, const std::string& destinationPath,
                                const std::string& sourcePath) {
    const OpenOutcome source = files.openForReading(sourcePath);
    if (source.error != noError)
        return InstallResult::failed(source.error, CopyStep::OpenSource);
    const InstallResult result = copyIntoPlace(files, destinationPath, source.handle);
    const ErrorNumber closed = files.close(source.handle);
    if (result.ok && closed != noError)
        return InstallResult::failed(closed, CopyStep::CloseSource);
    return result;
}
