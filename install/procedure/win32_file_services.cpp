#include "install/procedure/win32_file_services.h"

#include "install/procedure/dos_error_number.h"
#include "text/cp1252.h"

#include <windows.h>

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
    return opened(CreateFileW(cp1252::toWide(path).c_str(), access, share, nullptr, disposition,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
}

} // namespace

bool Win32FileServices::findEntry(const std::string& path) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(cp1252::toWide(path).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return false;
    FindClose(search);
    return true;
}

ErrorNumber Win32FileServices::makeDirectory(const std::string& path) {
    return CreateDirectoryW(cp1252::toWide(path).c_str(), nullptr) ? noError : lastError();
}

std::string Win32FileServices::currentDirectory() {
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring wide(size, L'\0');
    const DWORD length = GetCurrentDirectoryW(size, wide.data());
    wide.resize(length < size ? length : 0);
    return cp1252::fromWide(wide);
}

OpenOutcome Win32FileServices::openForReading(const std::string& path) {
    return openFile(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
}

OpenOutcome Win32FileServices::openExistingForWriting(const std::string& path) {
    // Windows refuses to write a read-only file; Wine lets a root user do it, so ask first.
    const DWORD attributes = GetFileAttributesW(cp1252::toWide(path).c_str());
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

ErrorNumber Win32FileServices::replace(const std::string& from, const std::string& to) {
    const BOOL moved = MoveFileExW(cp1252::toWide(from).c_str(), cp1252::toWide(to).c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    return moved ? noError : lastError();
}

ErrorNumber Win32FileServices::remove(const std::string& path) {
    return DeleteFileW(cp1252::toWide(path).c_str()) ? noError : lastError();
}
