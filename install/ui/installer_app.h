#pragma once

#include "install/procedure/file_services.h"
#include "toolkit/toolkit.h"

#include <memory>

// The installer program: its main window is the backdrop.
class InstallerApp : public toolkit::Application {
public:
    explicit InstallerApp(FileServices& files) : files(files) {}

protected:
    // Runs at start: constructs the backdrop as the main window.
    std::unique_ptr<toolkit::Window> mainWindowHook() override;
    // Runs at start once the windows are shown: the keyboard focus goes to the target edit,
    // its text selected, so that typing replaces it.
    void instanceHook() override;

private:
    FileServices& files;
};
