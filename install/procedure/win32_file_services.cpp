#include "install/procedure/win32_file_services.h"

#include "charset/win32/platform_text.h"
#include "install/procedure/dos_error_number.h"

#include <windows.h>

using win32text::PlatformText;

namespace {

ErrorNumber lastError() {
    return dosErrorNumber(GetLastError());
}

HANDLE handleOf(FileHandle file) {
    return reinterpret_cast<HANDLE>(file.value);
}

OpenOutcome opened(HANDLE handle) {
    if (handle == INVALID_HANDLE_VALUE)
        return {{}, lastError()};
    return {{reinterpret_cast<std::uintptr_t>(handle)}, noError};
}

OpenOutcome openFile(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
    return opened(win32text::createFile(PlatformText(path), access, share, disposition));
}

// Windows 95, 98 and ME have no MoveFileEx: the old file steps aside under a name of its own,
// the new one takes its place, and only then is the old one deleted. Should the new one not
// get there, the old one goes back; what cannot be put back stays whole beside it.
ErrorNumber replaceBySteps(const std::string& from, const std::string& to) {
    const PlatformText source(from), target(to);
    if (win32text::fileAttributes(target) == INVALID_FILE_ATTRIBUTES)
        return win32text::moveFile(source, target) ? noError : lastError();
    const PlatformText aside(from + "~");
    if (!win32text::moveFile(target, aside))
        return lastError();
    if (!win32text::moveFile(source, target)) {
        const ErrorNumber error = lastError();
        win32text::moveFile(aside, target);
        return error;
    }
    win32text::deleteFile(aside);
    return noError;
}

} // namespace

bool Win32FileServices::findEntry(const std::string& path) {
    return win32text::findFirstFile(PlatformText(path));
}

ErrorNumber Win32FileServices::makeDirectory(const std::string& path) {
    return win32text::createDirectory(PlatformText(path)) ? noError : lastError();
}

std::string Win32FileServices::currentDirectory() {
    return win32text::currentDirectory();
}

OpenOutcome Win32FileServices::openForReading(const std::string& path) {
    return openFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
}

OpenOutcome Win32FileServices::openExistingForWriting(const std::string& path) {
    // Windows refuses to write a read-only file; Wine lets a root user do it, so ask first.
    const DWORD attributes = win32text::fileAttributes(PlatformText(path));
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
        return {{}, accessDenied};
    return openFile(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
}

OpenOutcome Win32FileServices::createNew(const std::string& path) {
    return openFile(path, GENERIC_WRITE, 0, CREATE_NEW);
}

TransferOutcome Win32FileServices::read(FileHandle file, std::span<char> buffer) {
    DWORD count = 0;
    if (!ReadFile(handleOf(file), buffer.data(), static_cast<DWORD>(buffer.size()), &count,
                  nullptr))
        return {0, lastError()};
    return {count, noError};
}

TransferOutcome Win32FileServices::write(FileHandle file, std::span<const char> bytes) {
    DWORD count = 0;
    if (!WriteFile(handleOf(file), bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr))
        return {count, lastError()};
    return {count, noError};
}

ErrorNumber Win32FileServices::close(FileHandle file) {
    return CloseHandle(handleOf(file)) ? noError : lastError();
}

// NT replaces in one step; Windows 9x in the steps above.
ErrorNumber Win32FileServices::replace(const std::string& from, const std::string& to) {
    if (win32text::ansiFunctions())
        return replaceBySteps(from, to);
    const PlatformText source(from), target(to);
    const BOOL moved = MoveFileExW(source.wide(), target.wide(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return moved ? noError : lastError();
}

ErrorNumber Win32FileServices::remove(const std::string& path) {
    return win32text::deleteFile(PlatformText(path)) ? noError : lastError();
}
