/*
 * Wraps another FileServices, passes calls on to it, records buffers and transfer sizes, and
 * returns prepared errors where a fault matches. Faults are chosen by operation and path, but
 * reads, writes and closes receive only a handle, so each successful open notes the path under its
 * handle until the close.
 */
#include "install/procedure/recording_file_services.h"

// A fault matches by the end of the path, and the first match in the list wins. The length is
// compared first because the subtraction would wrap around for a path shorter than the ending.
const Fault* RecordingFileServices::faultFor(Operation operation, const std::string& path) const {
    for (const Fault& fault : faults_)
        if (fault.operation == operation && path.size() >= fault.pathEnding.size() &&
            path.compare(path.size() - fault.pathEnding.size(), std::string::npos,
                         fault.pathEnding) == 0)
            return &fault;
    return nullptr;
}

OpenOutcome RecordingFileServices::opened(OpenOutcome outcome, const std::string& path) {
    if (outcome.error == noError) {
        ++openFiles;
        pathOf_[outcome.handle.value] = path;
    }
    return outcome;
}

OpenOutcome RecordingFileServices::openForReading(const std::string& path) {
    if (const Fault* fault = faultFor(Operation::OpenForReading, path))
        return {{}, fault->error};
    return opened(real_.openForReading(path), path);
}

OpenOutcome RecordingFileServices::openExistingForWriting(const std::string& path) {
    if (const Fault* fault = faultFor(Operation::OpenExistingForWriting, path))
        return {{}, fault->error};
    return opened(real_.openExistingForWriting(path), path);
}

OpenOutcome RecordingFileServices::createNew(const std::string& path) {
    if (const Fault* fault = faultFor(Operation::CreateNew, path))
        return {{}, fault->error};
    return opened(real_.createNew(path), path);
}

TransferOutcome RecordingFileServices::read(FileHandle file, std::span<char> buffer) {
    // Noted before the fault is looked up, so a read that is made to fail still shows its buffer.
    buffers.push_back(buffer.data());
    if (const Fault* fault = faultFor(Operation::Read, pathOf_[file.value]))
        return {0, fault->error};
    const TransferOutcome outcome = real_.read(file, buffer);
    readCounts.push_back(outcome.count);
    return outcome;
}

TransferOutcome RecordingFileServices::write(FileHandle file, std::span<const char> bytes) {
    writeSizes.push_back(bytes.size());
    if (const Fault* fault = faultFor(Operation::Write, pathOf_[file.value])) {
        // A write fault without an error stands for a short write: of 2048 bytes only 1024 are
        // passed on, and the caller must notice the count.
        if (fault->error != noError)
            return {0, fault->error};
        return real_.write(file, bytes.first(bytes.size() / 2));
    }
    return real_.write(file, bytes);
}

ErrorNumber RecordingFileServices::close(FileHandle file) {
    // Copied before the entry goes, because the fault lookup below still needs the path.
    const std::string path = pathOf_[file.value];
    pathOf_.erase(file.value);
    // The real file is closed even when a fault is reported afterwards, so openFiles counts what
    // is really open.
    const ErrorNumber closed = real_.close(file);
    if (closed == noError)
        --openFiles;
    if (const Fault* fault = faultFor(Operation::Close, path))
        return fault->error;
    return closed;
}

ErrorNumber RecordingFileServices::replace(const std::string& from, const std::string& to) {
    // Matched against the destination, not the temporary name.
    if (const Fault* fault = faultFor(Operation::Replace, to))
        return fault->error;
    return real_.replace(from, to);
}
