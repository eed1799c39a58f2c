#pragma once

#include "meter/calllist/call_list_files.h"
#include "meter/calllist/call_record.h"
#include "meter/session/call_session.h"
#include "toolkit/toolkit.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The call on display as a row of the call list, or why there is none to save (German).
std::variant<CallRecord, std::string> callOnDisplay(const CallSession& session);

// "Öffnen..." and "Speichern" of the main window. The list in use, the one last opened or
// saved into, is remembered for the rest of the run, and both dialogs suggest it; nothing is
// kept between runs. A list that holds the call already does not get it again; the windows
// that show a list that got a call show it. Neither command starts, stops or changes a call.
class CallListCommands {
public:
    // The commands reach the lists through `files`: the platform's in the program.
    explicit CallListCommands(CallListFiles& files) : files_(files) {}

    // Speichern: appends the call on display to the list the user picks, or says why not.
    void save(toolkit::Window& owner, const CallSession& session);
    // Öffnen: shows the list the user picks in a window of its own, or says why it cannot.
    void open(toolkit::Window& owner);
    // Before the meter closes: with a list in use and a finished call on display that is in
    // no list yet, asks whether to save it into that list first. Says whether the meter may
    // close: not after Abbrechen, nor when the save failed (the user was told why).
    bool saveBeforeClosing(toolkit::Window& owner, const CallSession& session);

    const std::optional<CallListPath>& listPath() const { return listPath_; }

private:
    CallListPath suggestedFile() const;
    // Appends the record to the list and gives the list's calls as written, or tells why not
    // and gives nothing. A list that holds the call already is in use, and gives nothing.
    std::optional<std::vector<CallRecord>>
    saveInto(toolkit::Window& owner, const CallListPath& path, const CallRecord& record);
    void showSavedCall(const toolkit::Window& owner, const CallListPath& path,
                       const std::vector<CallRecord>& calls);

    CallListFiles& files_;
    std::optional<CallListPath> listPath_;
    std::optional<CallRecord> savedCall_; // the call last saved, or found in the list already
};
