// The entry point of INSTALL.EXE.
#include "install/procedure/win32_file_services.h"
#include "install/ui/installer_app.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    Win32FileServices files;
    InstallerApp app(files);
    return app.run();
}
