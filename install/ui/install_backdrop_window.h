#pragma once

#include "install/procedure/file_services.h"
#include "toolkit/toolkit.h"

class InstallDialogWindow;

// The installer's main window: covers the whole screen behind the dialog window and ends
// the installer on the first repaint after the user has finished with the dialog.
class InstallBackdropWindow : public toolkit::Window {
public:
    explicit InstallBackdropWindow(FileServices& files);

    // The dialog window made to appear at set-up; nullptr once it is closed.
    InstallDialogWindow* dialog() const { return dialog_; }
    // The dialog window is being freed.
    void forgetDialog() { dialog_ = nullptr; }

protected:
    void setUpHook() override;
    void paintHook(toolkit::Surface& surface) override;
    toolkit::Window* windowForClick() override;

private:
    FileServices& files;
    InstallDialogWindow* dialog_ = nullptr;
};
