// Works the platform's standard Open and Save dialogs of another program, as a user would:
// type a file name into the dialog's name field and press its OK button.
#pragma once

#include "e2e/common/win32_driver.h"

#include <string>
#include <windows.h>

namespace e2e {

// The file dialog of the process with this title (class "#32770"), or nullptr.
HWND waitForFileDialog(DWORD processId, const std::wstring& title,
                       milliseconds timeout = defaultWait);

// Types the path into the dialog's file name field and presses OK; waits until the dialog
// is gone. Says whether it went away.
bool chooseFile(HWND dialog, const std::wstring& path);

// The text the dialog's file name field holds: what it suggests until the user types.
std::wstring fileNameShown(HWND dialog);

// Presses OK on what the dialog shows, as Enter does; waits until the dialog is gone.
bool acceptDialog(HWND dialog);

// Presses Cancel; waits until the dialog is gone.
bool cancelDialog(HWND dialog);

// The dialog's child windows as "class#id" lines, for failure messages.
std::string describeChildren(HWND dialog);

} // namespace e2e
