#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// A file path as the platform's file dialogs give it, in UTF-16.
using CallListPath = std::u16string;

// Why a file operation failed, as far as the program tells the user.
enum class FileProblem {
    None,
    NotFound,     // the file or its directory does not exist
    AccessDenied, // no permission, read-only, or a directory
    InUse,        // another program holds the file open
    DiskFull,
    Other,
};

// The reason as one German sentence.
std::string fileProblemText(FileProblem problem);

// The path in Windows-1252, for messages and titles; a character it lacks becomes '?'.
std::string displayPath(const CallListPath& path);
// Whether two paths name the same file as Windows compares names: without regard to the
// case of letters, with "/" and "\\" alike.
bool sameListPath(const CallListPath& a, const CallListPath& b);
// The last part of the path (after the last '\\' or '/'), the same way.
std::string displayFileName(const CallListPath& path);

// A call list opened for appending: read what is there, write at the end, and
// cut back to an earlier length when a write went wrong. Closed when destroyed.
class CallListFile {
public:
    virtual ~CallListFile() = default;
    // True when opening created the file.
    virtual bool wasCreated() const = 0;
    virtual std::optional<std::uint64_t> size() = 0;
    // Reads the first count bytes of the file.
    virtual FileProblem readFromStart(std::uint64_t count, std::string& bytes) = 0;
    // Writes at the end; returns how many bytes were written.
    virtual std::size_t writeAtEnd(std::string_view bytes, FileProblem& problem) = 0;
    // Makes the written bytes durable.
    virtual bool flush() = 0;
    virtual bool truncateTo(std::uint64_t size) = 0;
    // Closes and deletes the file; only for a file that opening created.
    virtual bool removeCreated() = 0;
};

// The platform's files, as the call list commands need them.
class CallListFiles {
public:
    virtual ~CallListFiles() = default;
    // Opens for reading and appending, creating the file if it does not exist;
    // no other program may write to it while it is open. Null on failure.
    virtual std::unique_ptr<CallListFile> openForAppend(const CallListPath& path,
                                                        FileProblem& problem) = 0;
    // Reads the file's first limit bytes and one more, so a longer file shows as such.
    virtual FileProblem readAtMost(const CallListPath& path, std::uint64_t limit,
                                   std::string& bytes) = 0;
};

// The real files of the platform this program runs on.
CallListFiles& platformCallListFiles();
