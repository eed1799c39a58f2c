#include "meter/ui/list_window/call_list_commands.h"

#include "charset/cp1252_literal.h"
#include "charset/join_text.h"
#include "meter/calllist/call_list_store.h"
#include "meter/ui/list_window/call_list_window.h"
#include "toolkit/file_dialog.h"

#include <memory>

namespace {

constexpr std::string_view messageCaption = "Plaudrix 1997";

toolkit::FileDialogRequest dialogRequest(std::string_view title, const CallListPath& fileName) {
    return {std::string(title),
            {{"Gesprächslisten (*.csv)"_cp1252, "*.csv"}, {"Alle Dateien (*.*)", "*.*"}},
            fileName,
            "csv"};
}

void tell(const toolkit::Window& owner, const std::string& text) {
    toolkit::messageBox(owner, text, std::string(messageCaption));
}

void tellAbout(const toolkit::Window& owner, const std::string& text, const CallListPath& path) {
    tell(owner, joinText({text, "\n\nDatei: ", displayPath(path)}));
}

} // namespace

std::variant<CallRecord, std::string> callOnDisplay(const CallSession& session) {
    if (session.running())
        return std::string("Das Gespräch läuft noch. Es läßt sich speichern, sobald es mit "
                           "Stop beendet ist."_cp1252);
    const std::optional<CallPricing>& pricing = session.lastPricing();
    if (!session.hasStopReading() || !pricing)
        return std::string("Es ist kein gemessenes Gespräch zu sehen, das sich speichern ließe. "
                           "Ein Gespräch wird mit Start und Stop gemessen."_cp1252);
    return CallRecord{session.startDate(),
                      session.startClock(),
                      session.stopDate(),
                      session.stopClock(),
                      pricing->startDayType,
                      pricing->stopDayType,
                      pricing->area,
                      pricing->chargedUnits,
                      tariff1997.pfennigOfUnits(pricing->chargedUnits),
                      session.elapsedSeconds()};
}

CallListPath CallListCommands::suggestedFile() const {
    return listPath_.value_or(u"Gespraeche.csv");
}

void CallListCommands::save(toolkit::Window& owner, const CallSession& session) {
    std::variant<CallRecord, std::string> call = callOnDisplay(session);
    if (const std::string* why = std::get_if<std::string>(&call))
        return tell(owner, *why);
    const CallRecord& record = *std::get_if<CallRecord>(&call);
    std::optional<CallListPath> path =
        toolkit::saveFileDialog(owner, dialogRequest("Gespräch speichern"_cp1252, suggestedFile()));
    if (!path)
        return;
    if (std::optional<std::vector<CallRecord>> calls = saveInto(owner, *path, record))
        showSavedCall(owner, *path, std::move(*calls));
}

// A list that holds the call already is in use as well as one that got it now.
std::optional<std::vector<CallRecord>> CallListCommands::saveInto(toolkit::Window& owner,
                                                                  const CallListPath& path,
                                                                  const CallRecord& record) {
    AppendOutcome outcome = appendCallRecord(files_, path, record);
    if (outcome.result == AppendResult::Appended || outcome.result == AppendResult::AlreadyListed) {
        listPath_ = path;
        savedCall_ = record;
    }
    if (outcome.result != AppendResult::Appended) {
        tellAbout(owner, outcome.message, path);
        return std::nullopt;
    }
    return std::move(outcome.calls);
}

// The windows that show the list get its new call and its new totals: the list as it was
// just written.
void CallListCommands::showSavedCall(const toolkit::Window& owner, const CallListPath& path,
                                     const std::vector<CallRecord>& calls) {
    for (CallListWindow* window : callListWindowsShowing(owner, path))
        window->showCalls(calls);
}

void CallListCommands::open(toolkit::Window& owner) {
    std::optional<CallListPath> path = toolkit::openFileDialog(
        owner, dialogRequest("Gesprächsliste öffnen"_cp1252, suggestedFile()));
    if (!path)
        return;
    LoadOutcome loaded = loadCallList(files_, *path);
    if (!loaded.ok)
        return tellAbout(owner, loaded.message, *path);
    listPath_ = *path;
    std::string title = joinText({"Gesprächsliste - "_cp1252, displayFileName(*path)});
    toolkit::makeAppear(
        std::make_unique<CallListWindow>(&owner, title, *path, std::move(loaded.records)));
}

// Ja saves without the Save dialog: the question names the list the call goes into.
bool CallListCommands::saveBeforeClosing(toolkit::Window& owner, const CallSession& session) {
    std::variant<CallRecord, std::string> call = callOnDisplay(session);
    const CallRecord* record = std::get_if<CallRecord>(&call);
    if (!listPath_ || !record || savedCall_ == *record)
        return true;
    const std::string question =
        joinText({"Das letzte Gespräch ist noch nicht gespeichert. Soll es vor dem Beenden in "
                  "der Gesprächsliste „"_cp1252,
                  displayFileName(*listPath_), "“ gespeichert werden?\n\nDatei: "_cp1252,
                  displayPath(*listPath_)});
    switch (toolkit::askYesNoCancel(owner, question, messageCaption)) {
    case toolkit::Answer::Yes:
        return saveInto(owner, *listPath_, *record) || savedCall_ == *record;
    case toolkit::Answer::No:
        return true;
    case toolkit::Answer::Cancel:
        break;
    }
    return false;
}
