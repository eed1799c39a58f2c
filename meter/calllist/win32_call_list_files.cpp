#include "charset/win32/platform_text.h"
#include "meter/calllist/call_list_files.h"

#include <algorithm>
#include <windows.h>

namespace {

using win32text::PlatformText;

// Maps several system codes to one answer. Any code not listed, NO_ERROR included, becomes Other,
// so the result is never None.
FileProblem problemOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
        return FileProblem::NotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return FileProblem::AccessDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileProblem::InUse;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileProblem::DiskFull;
    default:
        return FileProblem::Other;
    }
}

// Seeks and sizes of 64 bits through the calls with a high word, which every Windows has.
// INVALID_SET_FILE_POINTER is also a valid low word: only the error code tells.
bool seekTo(HANDLE file, std::uint64_t offset, DWORD from) {
    // The offset goes in as two halves: 0x100000005 gives high 1 and low 5.
    LONG high = static_cast<LONG>(offset >> 32);
    // A successful call need not reset the last error, so a stale one would make a valid low word
    // of 0xFFFFFFFF look like a failure.
    SetLastError(NO_ERROR);
    const DWORD low = SetFilePointer(file, static_cast<LONG>(offset & 0xFFFFFFFFu), &high, from);
    return low != INVALID_SET_FILE_POINTER || GetLastError() == NO_ERROR;
}

std::optional<std::uint64_t> sizeOf(HANDLE file) {
    DWORD high = 0;
    SetLastError(NO_ERROR);
    const DWORD low = GetFileSize(file, &high);
    // A file of 0x1FFFFFFFF bytes also returns this low word, but without an error, and keeps its
    // size.
    if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR)
        return std::nullopt;
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

// Reads up to count bytes from the start; false on a read error.
bool readInto(HANDLE file, std::uint64_t count, std::string& bytes) {
    constexpr DWORD chunk = 64 * 1024;
    bytes.clear();
    if (!seekTo(file, 0, FILE_BEGIN))
        return false;
    // For a count of 150000 the requests are 65536, 65536 and 18928 bytes; a short read just leads
    // to another round.
    while (bytes.size() < count) {
        std::size_t done = bytes.size();
        auto want = static_cast<DWORD>(std::min<std::uint64_t>(chunk, count - done));
        bytes.resize(done + want);
        DWORD got = 0;
        BOOL read = ReadFile(file, bytes.data() + done, want, &got, nullptr);
        // Cut back to what arrived before the result is tested, so bytes never ends in filler
        // zeros, even after an error.
        bytes.resize(done + got);
        if (!read)
            return false;
        // End of file is no error: the result is true and bytes stays shorter than count.
        if (got == 0)
            break;
    }
    return true;
}

class Win32CallListFile : public CallListFile {
public:
    Win32CallListFile(HANDLE file, bool created, CallListPath path)
        : file_(file), created_(created), path_(std::move(path)) {}
    ~Win32CallListFile() override { close(); }

    bool wasCreated() const override { return created_; }

    std::optional<std::uint64_t> size() override { return sizeOf(file_); }

    FileProblem readFromStart(std::uint64_t count, std::string& bytes) override {
        if (!readInto(file_, count, bytes))
            return problemOf(GetLastError());
        // The file ended early. No system error describes that, hence Other.
        return bytes.size() == count ? FileProblem::None : FileProblem::Other;
    }

    std::size_t writeAtEnd(std::string_view bytes, FileProblem& problem) override {
        // readFromStart moves the same file pointer, so each append has to seek to the end again.
        if (!seekTo(file_, 0, FILE_END)) {
            problem = problemOf(GetLastError());
            return 0;
        }
        std::size_t done = 0;
        while (done < bytes.size()) {
            DWORD put = 0;
            auto want = static_cast<DWORD>(bytes.size() - done);
            // A write of zero bytes counts as failed, or the loop would never end. The returned
            // count tells the caller how much of a broken append is in the file.
            if (!WriteFile(file_, bytes.data() + done, want, &put, nullptr) || put == 0) {
                problem = problemOf(GetLastError());
                break;
            }
            done += put;
        }
        return done;
    }

    bool flush() override { return FlushFileBuffers(file_) != 0; }

    bool truncateTo(std::uint64_t size) override {
        // SetEndOfFile cuts at the current file pointer, so the seek must come first.
        return seekTo(file_, size, FILE_BEGIN) && SetEndOfFile(file_) != 0;
    }

    bool removeCreated() override {
        // The file was opened without delete sharing, so it cannot be deleted while this handle is
        // open.
        close();
        return created_ && win32text::deleteFile(PlatformText(path_));
    }

private:
    void close() {
        if (file_ != INVALID_HANDLE_VALUE)
            CloseHandle(file_);
        // Marks the handle as closed, so that the destructor does not close it again after
        // removeCreated.
        file_ = INVALID_HANDLE_VALUE;
    }

    HANDLE file_;
    bool created_;
    CallListPath path_;
};

class Win32CallListFiles : public CallListFiles {
public:
    std::unique_ptr<CallListFile> openForAppend(const CallListPath& path,
                                                FileProblem& problem) override {
        HANDLE file = win32text::createFile(PlatformText(path), GENERIC_READ | GENERIC_WRITE,
                                            FILE_SHARE_READ, OPEN_ALWAYS);
        if (file == INVALID_HANDLE_VALUE) {
            problem = problemOf(GetLastError());
            return nullptr;
        }
        // Opening with OPEN_ALWAYS succeeds for old and new files alike; only this error code
        // tells them apart.
        bool created = GetLastError() != ERROR_ALREADY_EXISTS;
        return std::make_unique<Win32CallListFile>(file, created, path);
    }

    FileProblem readAtMost(const CallListPath& path, std::uint64_t limit,
                           std::string& bytes) override {
        // Sharing for writing is needed to read a list that openForAppend still holds open.
        HANDLE file = win32text::createFile(PlatformText(path), GENERIC_READ,
                                            FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
        if (file == INVALID_HANDLE_VALUE)
            return problemOf(GetLastError());
        // One byte more than the limit shows the caller that a file is too long: with a limit of
        // 100, a file of 150 bytes gives 101.
        bool read = readInto(file, limit + 1, bytes);
        // Saved first, since CloseHandle may change the last error.
        DWORD error = GetLastError();
        CloseHandle(file);
        return read ? FileProblem::None : problemOf(error);
    }
};

} // namespace

CallListFiles& platformCallListFiles() {
    static Win32CallListFiles files;
    return files;
}
