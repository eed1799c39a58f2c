#pragma once

// Test-facing door of the headless backend's standard file dialogs.

#include "toolkit/file_dialog.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace toolkit::headless {

enum class FileDialogKind { Open, Save };

struct FileDialogRecord {
    const Window* owner = nullptr;
    FileDialogKind kind = FileDialogKind::Open;
    FileDialogRequest request;
};

// Every file dialog shown since the last forgetFileDialogs, in order.
const std::vector<FileDialogRecord>& fileDialogs();
// The user's answer to the next file dialog: a path, or nothing for Cancel. Answers are used in
// the order arranged; a dialog with no answer left is cancelled.
void answerNextFileDialog(std::optional<std::u16string> path);
// Runs while each file dialog is up, before it is answered.
void onFileDialog(std::function<void(const FileDialogRecord&)> whileShown);
// Forgets the recorded dialogs, the arranged answers and the onFileDialog hook.
void forgetFileDialogs();

} // namespace toolkit::headless
