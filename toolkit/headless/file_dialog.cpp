/*
 * Plays the user's side of the standard file dialogs: a request is recorded, passed to the hook if
 * one is set, and then answered from a queue of arranged answers. Open and Save differ just in the
 * kind they record, so both draw on the same queue. The records, answers and hook live in one
 * shared object, which lasts from one dialog to the next until forgetFileDialogs replaces it.
 */
#include "toolkit/headless/file_dialog_access.h"

#include <deque>

namespace toolkit {

namespace {

struct FileDialogWorld {
    std::vector<headless::FileDialogRecord> shown;
    std::deque<std::optional<std::u16string>> answers;
    std::function<void(const headless::FileDialogRecord&)> whileShown;
};

FileDialogWorld& dialogs() {
    static FileDialogWorld instance;
    return instance;
}

std::optional<std::u16string> showFileDialog(headless::FileDialogRecord record) {
    dialogs().shown.push_back(record);
    if (dialogs().whileShown)
        dialogs().whileShown(record);
    // The queue is read after the hook has run, so the hook can still arrange the answer to this
    // very dialog. An arranged Cancel and an empty queue both return nothing, but the arranged one
    // uses up its entry.
    if (dialogs().answers.empty())
        return std::nullopt;
    std::optional<std::u16string> answer = dialogs().answers.front();
    dialogs().answers.pop_front();
    return answer;
}

} // namespace

std::optional<std::u16string> openFileDialog(const Window& owner,
                                             const FileDialogRequest& request) {
    return showFileDialog({&owner, headless::FileDialogKind::Open, request});
}

std::optional<std::u16string> saveFileDialog(const Window& owner,
                                             const FileDialogRequest& request) {
    return showFileDialog({&owner, headless::FileDialogKind::Save, request});
}

namespace headless {

const std::vector<FileDialogRecord>& fileDialogs() {
    return dialogs().shown;
}

void answerNextFileDialog(std::optional<std::u16string> path) {
    dialogs().answers.push_back(std::move(path));
}

void onFileDialog(std::function<void(const FileDialogRecord&)> whileShown) {
    dialogs().whileShown = std::move(whileShown);
}

void forgetFileDialogs() {
    dialogs() = FileDialogWorld{};
}

} // namespace headless

} // namespace toolkit
