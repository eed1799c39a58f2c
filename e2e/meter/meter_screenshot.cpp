// Starts Plaudrix.exe, waits until its main window is painted and saves a screenshot of the
// desktop as a BMP file; then ends the program. Used by scripts/run.sh where there is no display.
// Arguments: the path of Plaudrix.exe and of the BMP file to write.
#include "e2e/common/win32_driver.h"
#include "e2e/meter/meter_window.h"

#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PLAUDRIX.EXE SCREENSHOT.BMP\n", argv[0]);
        return 2;
    }
    const std::filesystem::path program = argv[1];
    try {
        e2e::Process meter({program, L"", program.parent_path(), {}});
        HWND main = e2e::waitForReadyWindow(meter, {e2e::meterIdleTitle, L""}, e2e::meterControls);
        if (!main) {
            std::fprintf(stderr, "Plaudrix 1997 showed no window ready for input.\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (!e2e::saveScreenshot(argv[2])) {
            std::fprintf(stderr, "The screenshot could not be saved.\n");
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
