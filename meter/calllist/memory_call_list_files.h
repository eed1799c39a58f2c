#pragma once

#include "meter/calllist/call_list_files.h"

#include <map>
#include <optional>
#include <string>

// What the in-memory files are to get wrong, for tests.
struct MemoryFileFaults {
    std::optional<FileProblem> openFails;
    bool sizeFails = false;
    std::optional<FileProblem> readFails;
    std::optional<FileProblem> readAtMostFails; // only the reading of a whole list
    std::optional<std::size_t> writeStopsAfter; // bytes written before the disk is full
    bool flushFails = false;
    bool truncateFails = false;
    bool keepingTheSizeFails = false; // setting the end where it is (Wine on a full disk)
    bool removeFails = false;
};

// Call list files held in memory, keyed by path, with faults injected on request.
class MemoryCallListFiles : public CallListFiles {
public:
    std::map<CallListPath, std::string> files;
    MemoryFileFaults faults;
    int appendOpens = 0;
    int reads = 0;

    std::unique_ptr<CallListFile> openForAppend(const CallListPath& path,
                                                FileProblem& problem) override;
    FileProblem readAtMost(const CallListPath& path, std::uint64_t limit,
                           std::string& bytes) override;
};
