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

    toolkit::Edit& edit() { return targetEdit; }
    toolkit::PushButton& ok() { return okButton; }
    toolkit::PushButton& cancel() { return cancelButton; }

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

    FileServices& files;
    // Constructed in this order: the edit, then the buttons.
    toolkit::Edit targetEdit;
    toolkit::PushButton okButton;
    toolkit::PushButton cancelButton;
};
