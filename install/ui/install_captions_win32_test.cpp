// Under the real platform and its fonts, at the screen's scale: no caption of the installer's
// window is cut off and the window is whole. With PLAUDRIX_SCREENSHOT_DIR set, a screenshot of
// the screen is saved there.
#include "e2e/common/win32_driver.h"
#include "install/procedure/memory_file_services.h"
#include "install/ui/install_backdrop_window.h"
#include "install/ui/install_dialog_window.h"
#include "toolkit/win32/testing/clipped_captions.h"
#include "toolkit/win32/testing/window_geometry.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

TEST(InstallerCaptions, EveryCaptionFitsItsControl) {
    MemoryFileServices files;
    auto* backdrop = toolkit::makeAppear(std::make_unique<InstallBackdropWindow>(files));
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(backdrop->dialog(), nullptr);
    const auto clipped = toolkit::win32::testing::clippedCaptions(*backdrop->dialog());
    EXPECT_TRUE(clipped.empty()) << toolkit::win32::testing::describe(clipped);
    // The backdrop covers the screen on purpose; its dialog lies in the work area, whole.
    std::string faults;
    for (const std::string& fault : toolkit::win32::testing::geometryFaults(*backdrop->dialog()))
        faults += fault + "\n";
    EXPECT_EQ(faults, "");
    if (const char* directory = std::getenv("PLAUDRIX_SCREENSHOT_DIR")) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        EXPECT_TRUE(e2e::saveScreenshot(std::filesystem::path(directory) / "installer.bmp"));
    }
    backdrop->close();
}

} // namespace
