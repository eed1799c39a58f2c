#include "install/ui/installer_app.h"

#include "install/ui/install_backdrop_window.h"

namespace plaudrix::install {

std::unique_ptr<toolkit::Window> InstallerApp::mainWindowHook() {
    return std::make_unique<InstallBackdropWindow>(files);
}

} // namespace plaudrix::install
