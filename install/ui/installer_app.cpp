#include "install/ui/installer_app.h"

#include "install/ui/install_backdrop_window.h"
#include "install/ui/install_dialog_window.h"

std::unique_ptr<toolkit::Window> InstallerApp::mainWindowHook() {
    return std::make_unique<InstallBackdropWindow>(files_);
}

void InstallerApp::instanceHook() {
    Application::instanceHook();
    // The edit takes the focus with its text selected, so that typing replaces the proposal.
    auto* backdrop = static_cast<InstallBackdropWindow*>(mainWindow());
    if (backdrop && backdrop->dialog())
        backdrop->dialog()->focusTargetEdit();
}
