#pragma once

#include "install/procedure/file_services.h"
#include "install/procedure/install_result.h"
#include "install/ui/install_dialog_controls.h"
#include "toolkit/toolkit.h"

// Set once the user has confirmed the message of OK or Abbruch; the backdrop then ends.
extern bool installFinished;

// 149 characters and the terminator of the 150-character buffer they are read into.
inline constexpr int targetTextLimit = 149;

// The window in front of the backdrop that asks for the target directory.
class InstallDialogWindow : public toolkit::Window {
public:
    InstallDialogWindow(toolkit::Window* backdrop, FileServices& files);
    ~InstallDialogWindow() override;

    // Gives the target edit the focus, which selects its text.
    void focusTargetEdit() { targetEdit_.setFocus(); }

protected:
    void setUpHook() override;
    void paintHook(toolkit::Surface& surface) override;
    void onControl(int controlId, toolkit::Notification notification) override;
    void onEscape() override;
    void onCloseRequest() override;

private:
    void install();
    [[noreturn]] void endWithRuntimeError(const InstallResult& result);
    void abandon();
    void finish();

    FileServices& files_;
    // Constructed in this order: the edit, then the buttons.
    toolkit::Edit targetEdit_;
    toolkit::PushButton okButton_;
    toolkit::PushButton cancelButton_;
};
