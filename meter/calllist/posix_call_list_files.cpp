#include "meter/calllist/call_list_files.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Picks one to four bytes by the size of the code point; each byte after the first carries six
// bits. U+00E4 becomes C3 A4.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool isHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}

bool isLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// The path in UTF-8, as the host's file system takes it; a lone surrogate becomes U+FFFD.
std::string utf8Path(const CallListPath& path) {
    std::string out;
    for (std::size_t i = 0; i < path.size(); ++i) {
        char16_t c = path[i];
        if (isHighSurrogate(c) && i + 1 < path.size() && isLowSurrogate(path[i + 1])) {
            // Each half of the pair carries ten bits. D83D DE00 gives high 3D and low 200, so
            // 10000 + F400 + 200 = 1F600. The ++i also skips the second half in the loop.
            char32_t high = c - 0xD800u;
            char32_t low = path[++i] - 0xDC00u;
            appendUtf8(out, 0x10000 + (high << 10) + low);
        } else {
            appendUtf8(out, isHighSurrogate(c) || isLowSurrogate(c) ? U'\uFFFD' : char32_t{c});
        }
    }
    return out;
}

FileProblem problemOf(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return FileProblem::NotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return FileProblem::AccessDenied;
    case EWOULDBLOCK:
    case ETXTBSY:
    case EBUSY:
        return FileProblem::InUse;
    case ENOSPC:
    case EDQUOT:
        return FileProblem::DiskFull;
    default:
        return FileProblem::Other;
    }
}

// Reads up to count bytes from offset 0 on; false on a read error.
bool readInto(int fd, std::uint64_t count, std::string& bytes) {
    constexpr std::size_t chunk = 64 * 1024;
    bytes.clear();
    while (bytes.size() < count) {
        std::size_t done = bytes.size();
        // Reading in chunks keeps the buffer near the real file size even if count is far larger.
        // A count of 100000 asks for 65536 bytes, then 34464.
        std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(chunk, count - done));
        bytes.resize(done + want);
        ssize_t got = pread(fd, bytes.data() + done, want, static_cast<off_t>(done));
        // Cuts the buffer back to what arrived before the result is judged, so an interrupted
        // read, an error or the end of the file leaves no padding bytes behind.
        bytes.resize(done + (got > 0 ? static_cast<std::size_t>(got) : 0));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        // End of file is no error here: the result is true with fewer than count bytes, and the
        // caller decides what that means.
        if (got == 0)
            break;
    }
    return true;
}

class PosixCallListFile : public CallListFile {
public:
    PosixCallListFile(int fd, bool created, std::string path)
        : fd_(fd), created_(created), path_(std::move(path)) {}
    ~PosixCallListFile() override { close(); }

    bool wasCreated() const override { return created_; }

    std::optional<std::uint64_t> size() override {
        struct stat status {};
        if (fstat(fd_, &status) != 0)
            return std::nullopt;
        return static_cast<std::uint64_t>(status.st_size);
    }

    FileProblem readFromStart(std::uint64_t count, std::string& bytes) override {
        if (!readInto(fd_, count, bytes))
            return problemOf(errno);
        // The caller asked for an exact number of bytes, so a file that ends earlier is a failure
        // even without a read error.
        return bytes.size() == count ? FileProblem::None : FileProblem::Other;
    }

    std::size_t writeAtEnd(std::string_view bytes, FileProblem& problem) override {
        std::size_t done = 0;
        while (done < bytes.size()) {
            // The file is open with O_APPEND, so each write lands at the current end. A partial
            // write is continued with the remaining bytes.
            ssize_t put = write(fd_, bytes.data() + done, bytes.size() - done);
            if (put < 0 && errno == EINTR)
                continue;
            // Zero bytes written counts as a failure too; otherwise the loop could run forever.
            if (put <= 0) {
                problem = put < 0 ? problemOf(errno) : FileProblem::Other;
                break;
            }
            done += static_cast<std::size_t>(put);
        }
        return done;
    }

    bool flush() override { return fsync(fd_) == 0; }

    bool truncateTo(std::uint64_t size) override {
        return ftruncate(fd_, static_cast<off_t>(size)) == 0;
    }

    bool removeCreated() override {
        // Closes first, so the object can do no more file work after this call, even when it
        // returns false for a file it did not create.
        close();
        return created_ && unlink(path_.c_str()) == 0;
    }

private:
    void close() {
        if (fd_ >= 0)
            ::close(fd_);
        // Marks the descriptor as gone, so the destructor does not close the number again after
        // removeCreated(), when it may already belong to another file.
        fd_ = -1;
    }

    int fd_;
    bool created_;
    std::string path_;
};

class PosixCallListFiles : public CallListFiles {
public:
    std::unique_ptr<CallListFile> openForAppend(const CallListPath& path,
                                                FileProblem& problem) override {
        std::string name = utf8Path(path);
        bool created = false;
        // Tried without O_CREAT first, to tell an existing file from a new one.
        int fd = open(name.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            // O_EXCL makes the open fail if another program created the file in between, so
            // created is true only for a file made here.
            fd = open(name.c_str(), O_RDWR | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            created = fd >= 0;
        }
        if (fd < 0) {
            problem = problemOf(errno);
            return nullptr;
        }
        // Gives up at once instead of waiting when another holder has the lock. The lock is
        // advisory: it holds off only programs that use flock too. Closing the descriptor releases
        // it.
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            problem = FileProblem::InUse;
            ::close(fd);
            return nullptr;
        }
        return std::make_unique<PosixCallListFile>(fd, created, std::move(name));
    }

    FileProblem readAtMost(const CallListPath& path, std::uint64_t limit,
                           std::string& bytes) override {
        int fd = open(utf8Path(path).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return problemOf(errno);
        // The extra byte shows the caller that the file is longer than the limit.
        bool read = readInto(fd, limit + 1, bytes);
        // Saved before the close, which may overwrite errno.
        int error = errno;
        ::close(fd);
        return read ? FileProblem::None : problemOf(error);
    }
};

} // namespace

CallListFiles& platformCallListFiles() {
    static PosixCallListFiles files;
    return files;
}
