#include "e2e/calllist/file_dialog_driver.h"

#include <algorithm>
#include <vector>

namespace e2e {

namespace {

BOOL CALLBACK addChild(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
    return TRUE;
}

std::vector<HWND> childrenOf(HWND parent) {
    std::vector<HWND> children;
    // EnumChildWindows also walks the children of children, so a nested edit is found too.
    EnumChildWindows(parent, addChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

// The dialog's file name field: the edit of its name combo box (cmb13), or its plain edit
// (edt1), or else the first visible edit.
HWND fileNameField(HWND dialog) {
    constexpr int nameCombo = 0x47C;
    constexpr int nameEdit = 0x480;
    if (HWND combo = GetDlgItem(dialog, nameCombo))
        if (HWND edit = FindWindowExW(combo, nullptr, L"Edit", nullptr))
            return edit;
    if (HWND edit = GetDlgItem(dialog, nameEdit))
        return edit;
    for (HWND child : childrenOf(dialog))
        if (className(child) == L"Edit" && isVisible(child))
            return child;
    return nullptr;
}

bool pressAndWaitGone(HWND dialog, int buttonId) {
    HWND button = GetDlgItem(dialog, buttonId);
    if (!button)
        return false;
    // Posted, not sent: a sent click would block here for as long as the dialog's handler runs,
    // for example while it shows a prompt of its own.
    postClick(button);
    return waitUntil([&] { return !IsWindow(dialog); });
}

} // namespace

HWND waitForFileDialog(DWORD processId, const std::wstring& title, milliseconds timeout) {
    HWND dialog = waitForWindow(processId, {title, L"#32770"}, timeout);
    // The window can exist before its controls do. The outcome of this second wait is dropped, so
    // the dialog is returned even without a name field, and chooseFile checks for it again.
    if (dialog)
        waitUntil([&] { return isVisible(dialog) && fileNameField(dialog) != nullptr; }, timeout);
    return dialog;
}

bool chooseFile(HWND dialog, const std::wstring& path) {
    HWND field = fileNameField(dialog);
    if (!field)
        return false;
    std::wstring typed = path; // typed as a user would, with backslashes
    std::replace(typed.begin(), typed.end(), L'/', L'\\');
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
    return pressAndWaitGone(dialog, IDOK);
}

std::wstring fileNameShown(HWND dialog) {
    HWND field = fileNameField(dialog);
    return field ? controlText(field) : L"(no file name field)";
}

bool acceptDialog(HWND dialog) {
    return pressAndWaitGone(dialog, IDOK);
}

bool cancelDialog(HWND dialog) {
    return pressAndWaitGone(dialog, IDCANCEL);
}

std::string describeChildren(HWND dialog) {
    std::string text;
    for (HWND child : childrenOf(dialog))
        text += toUtf8(className(child)) + "#" + std::to_string(GetDlgCtrlID(child)) + " \"" +
                toUtf8(caption(child)) + "\"\n";
    return text;
}

} // namespace e2e
