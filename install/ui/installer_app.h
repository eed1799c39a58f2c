#pragma once

#include "install/procedure/file_services.h"
#include "toolkit/toolkit.h"

#include <memory>

// The installer program: its main window is the backdrop.
class InstallerApp : public toolkit::Application {
public:
    explicit InstallerApp(FileServices& files) : files_(files) {}

protected:
    std::unique_ptr<toolkit::Window> mainWindowHook() override;
    void instanceHook() override;

private:
    FileServices& files_;
};
