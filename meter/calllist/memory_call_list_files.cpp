#include "meter/calllist/memory_call_list_files.h"

namespace {

class MemoryCallListFile : public CallListFile {
public:
    MemoryCallListFile(MemoryCallListFiles& owner, CallListPath path, bool created)
        : owner_(owner), path_(std::move(path)), created_(created) {}

    bool wasCreated() const override { return created_; }

    std::optional<std::uint64_t> size() override {
        if (owner_.faults.sizeFails)
            return std::nullopt;
        return contents().size();
    }

    FileProblem readFromStart(std::uint64_t count, std::string& bytes) override {
        if (owner_.faults.readFails)
            return *owner_.faults.readFails;
        bytes = contents().substr(0, count);
        return FileProblem::None;
    }

    std::size_t writeAtEnd(std::string_view bytes, FileProblem& problem) override {
        // The limit applies to each write call by itself. With a limit of 20, a longer text leaves
        // its first 20 bytes in the file and reports DiskFull.
        std::size_t room = owner_.faults.writeStopsAfter.value_or(bytes.size());
        std::size_t written = std::min(room, bytes.size());
        contents().append(bytes.substr(0, written));
        if (written < bytes.size())
            problem = FileProblem::DiskFull;
        return written;
    }

    bool flush() override { return !owner_.faults.flushFails; }

    bool truncateTo(std::uint64_t size) override {
        if (owner_.faults.truncateFails ||
            (owner_.faults.keepingTheSizeFails && size == contents().size()))
            return false;
        contents().resize(size);
        return true;
    }

    bool removeCreated() override {
        // A file that existed before the open is not deleted, whatever the caller asks.
        if (owner_.faults.removeFails || !created_)
            return false;
        owner_.files.erase(path_);
        return true;
    }

private:
    // Indexing would bring a removed file back as an empty one, so the contents must not be
    // touched after removeCreated().
    std::string& contents() { return owner_.files[path_]; }

    MemoryCallListFiles& owner_;
    CallListPath path_;
    bool created_;
};

} // namespace

std::unique_ptr<CallListFile> MemoryCallListFiles::openForAppend(const CallListPath& path,
                                                                 FileProblem& problem) {
    ++appendOpens;
    if (faults.openFails) {
        problem = *faults.openFails;
        return nullptr;
    }
    // Has to be worked out before the next line, which inserts an empty file when the path is new.
    bool created = files.find(path) == files.end();
    files[path];
    return std::make_unique<MemoryCallListFile>(*this, path, created);
}

FileProblem MemoryCallListFiles::readAtMost(const CallListPath& path, std::uint64_t limit,
                                            std::string& bytes) {
    ++reads;
    auto file = files.find(path);
    if (file == files.end())
        return FileProblem::NotFound;
    if (faults.readFails || faults.readAtMostFails)
        return faults.readFails ? *faults.readFails : *faults.readAtMostFails;
    // One byte more than the limit lets the caller tell a file that is too long: with limit 4, a
    // 6-byte file yields 5 bytes.
    bytes = file->second.substr(0, limit + 1);
    return FileProblem::None;
}
