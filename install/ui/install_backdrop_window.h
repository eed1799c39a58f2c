#pragma once

#include "install/procedure/file_services.h"
#include "toolkit/toolkit.h"

class InstallDialogWindow;

// The installer's main window: covers the whole screen behind the dialog window and ends
// the installer on the first repaint after the user has finished with the dialog.
class InstallBackdropWindow : public toolkit::Window {
public:
    explicit InstallBackdropWindow(FileServices& files);

    // The dialog window made to appear at set-up; gone once it is closed.
    InstallDialogWindow* dialog() const { return dialog_; }

protected:
    // Runs once the window exists: makes the dialog window appear in front of it.
    void setUpHook() override;
    // Runs on every repaint: destroys the window once the installation is finished.
    void paintHook(toolkit::Surface& surface) override;

private:
    FileServices& files;
    InstallDialogWindow* dialog_ = nullptr;
};
