#pragma once

#include "meter/calllist/call_list_files.h"
#include "meter/calllist/call_record.h"

#include <string>
#include <vector>

enum class AppendResult {
    Appended,
    InvalidCall,   // the record cannot stand in a list; nothing opened
    OpenFailed,    // nothing changed
    ReadFailed,    // nothing changed
    NotACallList,  // the file is not a call list; left as it was
    AlreadyListed, // the list holds this call already; left as it was
    DamagedList,   // a call list with a bad line; left as it was
    ListFull,      // the row would take the list past its size limit; left as it was
    WriteFailed,   // the write went wrong and the file is as before
    RestoreFailed, // the write went wrong and the file could not be put back
};

struct AppendOutcome {
    AppendResult result = AppendResult::Appended;
    std::string message; // German, for the user; empty after Appended
    // After Appended: the list's calls as a reading of the file gives them, the new one last.
    std::vector<CallRecord> calls;
};

// Appends one complete row for the record, or nothing at all: a new or empty file
// gets the header row first; an existing file is appended to only if it is a
// readable call list that does not hold the call yet; after a failed write the file
// is cut back to its old length (or deleted again if this call created it).
AppendOutcome appendCallRecord(CallListFiles& files, const CallListPath& path,
                               const CallRecord& record);

struct LoadOutcome {
    bool ok = false;
    std::vector<CallRecord> records;
    std::string message; // German, for the user; empty when ok
};

// Reads a call list file; the file is never changed.
LoadOutcome loadCallList(CallListFiles& files, const CallListPath& path);
