#pragma once

#include "install/procedure/file_services.h"
#include "install/procedure/install_result.h"
#include "toolkit/toolkit.h"

// Set once the user has confirmed the message of OK or Abbruch; the backdrop then ends.
extern bool installFinished;

inline constexpr int targetEditId = 100;
inline constexpr int okButtonId = 110;
inline constexpr int cancelButtonId = 120;
// 149 characters and the terminator of the 150-character buffer they are read into.
inline constexpr int targetTextLimit = 149;

// The window in front of the backdrop that asks for the target directory.
class InstallDialogWindow : public toolkit::Window {
public:
    InstallDialogWindow(toolkit::Window* backdrop, FileServices& files);

    toolkit::Edit& edit() { return targetEdit; }
    toolkit::PushButton& ok() { return okButton; }
    toolkit::PushButton& cancel() { return cancelButton; }

protected:
    // Runs once the window and its controls exist.
    void setUpHook() override;
    // Runs on every repaint: the two lines above the edit.
    void paintHook(toolkit::Surface& surface) override;
    // Runs when OK or Abbruch is pressed (Enter presses OK unless Abbruch has the focus).
    void onControl(int controlId, toolkit::Notification notification) override;
    // Runs for Escape: Abbruch.
    void onEscape() override;
    // Runs when the user closes the window (Alt+F4, the system menu): Abbruch.
    void onCloseRequest() override;

private:
    void install();
    [[noreturn]] void endWithRuntimeError(const InstallResult& result);
    void abandon();
    void finish();

    FileServices& files;
    // Constructed in this order: the edit, then the buttons.
    toolkit::Edit targetEdit;
    toolkit::PushButton okButton;
    toolkit::PushButton cancelButton;
};
