#include "meter/ui/common/meter_resources.h"
#include "meter/ui/testing/meter_test_support.h"
#include "meter/ui/testing/own_directory.h"
#include "toolkit/headless/test_access.h"
#include "toolkit/help/help_viewer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;
namespace headless = toolkit::headless;

namespace {

const TestTime noon{{12, 0, 0, 0}, {1997, 1, 6, 1}};

// Runs each test in an empty current directory of its own, where the meter looks for its help
// file after its own directory (which holds none).
class CallMeterHelp : public InDirectoryOfItsOwn {
protected:
    void SetUp() override { enter("meter-help"); }
};

std::vector<toolkit::help::HelpIndexWindow*> helpIndexes(toolkit::Window& owner) {
    std::vector<toolkit::help::HelpIndexWindow*> found;
    for (const auto& held : toolkit::headless::heldWindows(owner))
        if (auto* index = dynamic_cast<toolkit::help::HelpIndexWindow*>(held.get()))
            found.push_back(index);
    return found;
}

TEST_F(CallMeterHelp, MenuAndF1OpenTheIndexOwnedByTheMainWindow) {
    provideHelpFile();
    runMeter(noon, [](MeterScene& meter) {
        headless::chooseMenuCommand(meter.window, CM_HELP_INDEX);
        ASSERT_EQ(helpIndexes(meter.window).size(), 1u);
        EXPECT_TRUE(headless::exists(*helpIndexes(meter.window)[0]));

        // F1 from an information window reaches the main window as well.
        headless::chooseMenuCommand(meter.window, CM_HELP_ABOUT);
        toolkit::Window* info = nullptr;
        for (const auto& held : toolkit::headless::heldWindows(meter.window))
            if (held->caption() == "Plaudrix 1997")
                info = held.get();
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(headless::pressKey(*info, headless::keyF1));
        EXPECT_EQ(helpIndexes(meter.window).size(), 1u) << "in place of the open one";
        EXPECT_TRUE(headless::messageBoxes().empty());
    });
}

TEST_F(CallMeterHelp, AMissingHelpFileIsReportedInGerman) {
    runMeter(noon, [](MeterScene& meter) {
        EXPECT_TRUE(headless::pressKey(meter.window, headless::keyF1));
        ASSERT_EQ(headless::messageBoxes().size(), 1u);
        const auto& box = headless::messageBoxes()[0];
        EXPECT_EQ(box.owner, &meter.window);
        EXPECT_EQ(box.text, "Die Hilfedatei qzhelp.hlp wurde nicht gefunden.");
        EXPECT_TRUE(helpIndexes(meter.window).empty());
        EXPECT_TRUE(headless::exists(meter.window));
    });
}

} // namespace
