#pragma once

#include "install/procedure/file_services.h"

#include <map>
#include <string>
#include <vector>

enum class Operation {
    OpenForReading,
    OpenExistingForWriting,
    CreateNew,
    Read,
    Write,
    Close,
    Replace
};

// A failure that the real file system cannot be made to produce on demand: the named
// operation on a path with this ending answers with `error` (or, for a write with no error,
// takes only half of the bytes) instead of doing its work. A close still closes.
struct Fault {
    Operation operation;
    std::string pathEnding;
    ErrorNumber error = noError;
};

// Passes every call on to the real file services, records what the copy asked for, and
// injects the faults it was given.
class RecordingFileServices final : public FileServices {
public:
    RecordingFileServices(FileServices& real, std::vector<Fault> faults = {})
        : real_(real), faults_(std::move(faults)) {}

    std::vector<std::size_t> readCounts; // bytes each read of the source gave
    std::vector<std::size_t> writeSizes; // bytes each write was given
    std::vector<const char*> buffers;    // the buffer each read filled
    int openFiles = 0;

    bool findEntry(const std::string& path) override { return real_.findEntry(path); }
    ErrorNumber makeDirectory(const std::string& path) override {
        return real_.makeDirectory(path);
    }
    std::string currentDirectory() override { return real_.currentDirectory(); }
    OpenOutcome openForReading(const std::string& path) override;
    OpenOutcome openExistingForWriting(const std::string& path) override;
    OpenOutcome createNew(const std::string& path) override;
    TransferOutcome read(FileHandle file, std::span<char> buffer) override;
    TransferOutcome write(FileHandle file, std::span<const char> bytes) override;
    ErrorNumber close(FileHandle file) override;
    ErrorNumber replace(const std::string& from, const std::string& to) override;
    ErrorNumber remove(const std::string& path) override { return real_.remove(path); }

private:
    const Fault* faultFor(Operation operation, const std::string& path) const;
    OpenOutcome opened(OpenOutcome outcome, const std::string& path);

    FileServices& real_;
    std::vector<Fault> faults_;
    std::map<std::uintptr_t, std::string> pathOf_;
};
