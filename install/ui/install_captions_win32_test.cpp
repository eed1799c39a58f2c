// Under the real platform and its fonts: no caption of the installer's window is cut off.
#include "install/procedure/memory_file_services.h"
#include "install/ui/install_backdrop_window.h"
#include "install/ui/install_dialog_window.h"
#include "toolkit/win32/testing/clipped_captions.h"

#include <gtest/gtest.h>

namespace {

TEST(InstallerCaptions, EveryCaptionFitsItsControl) {
    MemoryFileServices files;
    auto* backdrop = toolkit::makeAppear(std::make_unique<InstallBackdropWindow>(files));
    ASSERT_NE(backdrop, nullptr);
    ASSERT_NE(backdrop->dialog(), nullptr);
    const auto clipped = toolkit::win32::testing::clippedCaptions(*backdrop->dialog());
    EXPECT_TRUE(clipped.empty()) << toolkit::win32::testing::describe(clipped);
    backdrop->close();
}

} // namespace
