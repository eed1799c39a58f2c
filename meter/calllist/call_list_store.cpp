#include "meter/calllist/call_list_store.h"

#include "charset/cp1252_literal.h"
#include "charset/join_text.h"
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_reader.h"

namespace {

constexpr std::string_view notSaved = "Das Gespräch wurde nicht gespeichert. "_cp1252;
constexpr std::string_view notAList = "Die Datei ist keine Gesprächsliste"_cp1252;
constexpr std::string_view cannotOpen = "Die Datei läßt sich nicht öffnen. "_cp1252;

AppendOutcome refused(AppendResult result, std::initializer_list<std::string_view> why) {
    std::string message(notSaved);
    for (std::string_view part : why)
        message += part;
    return {result, message, {}};
}

AppendOutcome refusalFor(const CallListReading& reading) {
    std::string fault = describeFault(reading);
    if (reading.fault == CallListFault::BadLine)
        return refused(
            AppendResult::DamagedList,
            {"Die Gesprächsliste ist fehlerhaft und bleibt, wie sie ist. "_cp1252, fault});
    return refused(AppendResult::NotACallList, {notAList, " und bleibt, wie sie ist. ", fault});
}

// Whether the list has a row for the call already, as the row would be written in its columns.
bool listsCall(const CallListReading& list, const CallRecord& record) {
    const std::string row = formatCallRow(record, callListLineEnd, list.columns);
    for (const CallRecord& listed : list.records)
        if (formatCallRow(listed, callListLineEnd, list.columns) == row)
            return true;
    return false;
}

// The line end the list uses: the one its first line ends with, LF alone or CR alone as a
// spreadsheet program may have saved it; CRLF for a list of one line without line end. A
// carriage return that ends the file is taken to begin a CRLF when it ends the first line.
std::string_view lineEndOf(const std::string& existing) {
    std::size_t end = existing.find_first_of("\r\n");
    if (end == std::string::npos || end + 1 == existing.size() ||
        (existing[end] == '\r' && existing[end + 1] == '\n'))
        return callListLineEnd;
    return existing[end] == '\n' ? "\n" : "\r";
}

// The bytes to append: the header row first into an empty file, a line end first
// after a last line that has none, the row in the list's columns; existing bytes are never
// changed.
std::string appendixFor(const std::string& existing, CallListColumns columns,
                        const CallRecord& record) {
    if (existing.empty())
        return formatHeaderRow() + formatCallRow(record);
    std::string_view lineEnd = lineEndOf(existing);
    std::string text;
    if (existing.back() == '\r' && lineEnd == callListLineEnd)
        text += '\n';
    else if (existing.back() != '\n' && existing.back() != '\r')
        text += lineEnd;
    text += formatCallRow(record, lineEnd, columns);
    return text;
}

// Puts the file back as it was before the write, and says whether it is so now. A write that
// added nothing leaves nothing to cut back: a full file system may refuse even to set the end
// where it is (Wine extends the file to set it). The flush after cutting back is the best
// that can be done, since the flush is what failed before.
bool restore(CallListFile& file, std::uint64_t oldSize) {
    if (file.wasCreated())
        return file.removeCreated();
    if (file.size() == oldSize)
        return true;
    if (!file.truncateTo(oldSize))
        return false;
    file.flush();
    return file.size() == oldSize;
}

// The call as a reading of the list gives it back from the row written in the list's columns:
// without hundredths, with the weekday worked out from the date, in a list without durations
// with the time between the readings.
CallRecord asListed(const CallRecord& record, CallListColumns columns) {
    std::string list = columns == CallListColumns::WithDuration
                           ? formatHeaderRow()
                           : joinText({callListHeaderWithoutDuration, callListLineEnd});
    list += formatCallRow(record, callListLineEnd, columns);
    CallListReading reading = readCallList(list);
    return reading.ok() && reading.records.size() == 1 ? reading.records[0] : record;
}

AppendOutcome writeAppendix(CallListFile& file, std::uint64_t oldSize, const std::string& text) {
    FileProblem problem = FileProblem::Other;
    if (file.writeAtEnd(text, problem) == text.size() && file.flush())
        return {};
    std::string what = "Beim Schreiben trat ein Fehler auf. " + fileProblemText(problem);
    if (!restore(file, oldSize))
        return refused(AppendResult::RestoreFailed,
                       {what, " Die Datei ließ sich nicht wiederherstellen; ihre letzte Zeile "
                              "ist vielleicht unvollständig."_cp1252});
    return refused(AppendResult::WriteFailed, {what, " Die Datei ist unverändert."_cp1252});
}

AppendOutcome appendToOpenFile(CallListFile& file, const CallRecord& record) {
    std::optional<std::uint64_t> size = file.size();
    if (!size)
        return refused(AppendResult::ReadFailed,
                       {"Die Größe der Datei läßt sich nicht ermitteln."_cp1252});
    if (*size > maxCallListBytes)
        return refused(AppendResult::NotACallList,
                       {notAList, " und bleibt, wie sie ist. ", callListTooLargeReason});
    std::string existing;
    CallListColumns columns = CallListColumns::WithDuration;
    std::vector<CallRecord> calls;
    if (FileProblem problem = file.readFromStart(*size, existing); problem != FileProblem::None)
        return refused(AppendResult::ReadFailed,
                       {"Die Datei läßt sich nicht lesen. "_cp1252, fileProblemText(problem)});
    if (!existing.empty()) {
        CallListReading reading = readCallList(existing);
        if (!reading.ok())
            return refusalFor(reading);
        if (listsCall(reading, record))
            return {AppendResult::AlreadyListed,
                    std::string("Dieses Gespräch steht schon in der Gesprächsliste; es wurde "
                                "nicht noch einmal gespeichert."_cp1252),
                    {}};
        columns = reading.columns;
        calls = std::move(reading.records);
    }
    std::string text = appendixFor(existing, columns, record);
    if (*size + text.size() > maxCallListBytes)
        return refused(
            AppendResult::ListFull,
            {"Die Gesprächsliste ist voll (4 MB). Bitte eine neue Liste anlegen."_cp1252});
    AppendOutcome outcome = writeAppendix(file, *size, text);
    if (outcome.result == AppendResult::Appended) {
        calls.push_back(asListed(record, columns));
        outcome.calls = std::move(calls);
    }
    return outcome;
}

} // namespace

AppendOutcome appendCallRecord(CallListFiles& files, const CallListPath& path,
                               const CallRecord& record) {
    if (auto problem = recordProblem(record))
        return refused(AppendResult::InvalidCall, {*problem});
    FileProblem problem = FileProblem::Other;
    std::unique_ptr<CallListFile> file = files.openForAppend(path, problem);
    if (!file)
        return refused(AppendResult::OpenFailed, {cannotOpen, fileProblemText(problem)});
    return appendToOpenFile(*file, record);
}

LoadOutcome loadCallList(CallListFiles& files, const CallListPath& path) {
    std::string bytes;
    if (FileProblem problem = files.readAtMost(path, maxCallListBytes, bytes);
        problem != FileProblem::None)
        return {false, {}, joinText({cannotOpen, fileProblemText(problem)})};
    CallListReading reading = readCallList(bytes);
    if (reading.fault == CallListFault::BadLine)
        return {false,
                {},
                joinText({"Die Gesprächsliste ist fehlerhaft. "_cp1252, describeFault(reading)})};
    if (!reading.ok())
        return {false, {}, joinText({notAList, ". ", describeFault(reading)})};
    return {true, std::move(reading.records), {}};
}
