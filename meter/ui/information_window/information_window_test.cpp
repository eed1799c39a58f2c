#include "charset/cp1252_literal.h"
#include "meter/ui/common/meter_resources.h"
#include "meter/ui/information_window/information_window.h"
#include "meter/ui/testing/meter_test_support.h"
#include "toolkit/headless/file_dialog_access.h"
#include "toolkit/headless/test_access.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace headless = toolkit::headless;
using headless::TextRecord;

namespace {

// The information windows held by the main window, in the order they were opened.
std::vector<InformationWindow*> informationWindows(CallMeterWindow& main) {
    std::vector<InformationWindow*> found;
    for (const auto& held : toolkit::headless::heldWindows(main))
        if (auto* info = dynamic_cast<InformationWindow*>(held.get()))
            found.push_back(info);
    return found;
}

const TestTime noon{{12, 0, 0, 0}, {1997, 1, 6, 1}};

TEST(InformationWindow, EachInfoCommandOpensANewWindowInFrontOfTheMainWindow) {
    runMeter(noon, [](MeterScene& meter) {
        headless::chooseMenuCommand(meter.window, CM_HELP_ABOUT);
        headless::chooseMenuCommand(meter.window, CM_HELP_ABOUT);
        const auto windows = informationWindows(meter.window);
        ASSERT_EQ(windows.size(), 2u);
        for (InformationWindow* info : windows) {
            EXPECT_TRUE(headless::exists(*info));
            EXPECT_TRUE(headless::visible(*info));
            EXPECT_EQ(info->parent(), &meter.window);
            EXPECT_EQ(info->caption(), "Plaudrix 1997");
            const toolkit::WindowAttributes& a = info->attributes();
            EXPECT_EQ(a.style, toolkit::ownedWindowStyle);
            EXPECT_EQ(std::tie(a.x, a.y, a.width, a.height), std::make_tuple(200, 80, 340, 385));
            EXPECT_FALSE(info->autoCreate());
            const toolkit::WindowClass& c = headless::windowClass(*info);
            EXPECT_EQ(c.background, toolkit::Background::White);
            EXPECT_EQ(c.icon, "icon_2");
        }
        EXPECT_TRUE(meter.control(ID_START_BUTTON).enabled()) << "the main window stays usable";
    });
}

TEST(InformationWindow, ShowsTheProductLineAndADefaultCloseButton) {
    runMeter(noon, [](MeterScene& meter) {
        headless::chooseMenuCommand(meter.window, CM_HELP_ABOUT);
        InformationWindow& info = *informationWindows(meter.window).at(0);
        headless::clearTextRecords(info);
        headless::repaint(info);
        const auto records = headless::textRecords(info);
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(
            records[0],
            (TextRecord{5, 5, "         Plaudrix 1997 für Windows 95          "_cp1252, 47, true}));
        for (std::size_t i = 1; i < records.size(); ++i) {
            EXPECT_GT(records[i].y, records[i - 1].y) << "lines one below the other";
            EXPECT_LT(records[i].y + 20, 320) << "above the button";
            EXPECT_EQ(records[i].count, static_cast<int>(records[i].text.size()));
        }
        EXPECT_NE(
            std::ranges::find(records, "Tarif 1997: 12 Pfennig je Einheit", &TextRecord::text),
            records.end());

        toolkit::Control* button = toolkit::headless::childControl(info, ID_INFO_CLOSE_BUTTON);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->kind(), toolkit::ControlKind::DefaultPushButton);
        EXPECT_EQ(button->caption(), "Schließen"_cp1252);
        const auto& b = button->attributes();
        EXPECT_EQ(std::tie(b.x, b.y, b.width, b.height), std::make_tuple(70, 320, 200, 25));
    });
}

TEST(InformationWindow, EachDrawnLineIsAnObjectThatNamesIt) {
    runMeter(noon, [](MeterScene& meter) {
        headless::chooseMenuCommand(meter.window, CM_HELP_ABOUT);
        expectDrawnTextsNamed(*informationWindows(meter.window).at(0));
    });
}

TEST(InformationWindow, ItsButtonClosesOnlyItself) {
    runMeter(noon, [](MeterScene& meter) {
        headless::chooseMenuCommand(meter.window, CM_HELP_ABOUT);
        headless::chooseMenuCommand(meter.window, CM_HELP_ABOUT);
        InformationWindow* first = informationWindows(meter.window).at(0);
        headless::click(*toolkit::headless::childControl(*first, ID_INFO_CLOSE_BUTTON));
        EXPECT_EQ(informationWindows(meter.window).size(), 1u) << "closed and freed";
        EXPECT_TRUE(headless::exists(meter.window));
    });
}

TEST(InformationWindow, EnterAndEscapeCloseIt) {
    runMeter(noon, [](MeterScene& meter) {
        for (int key : {headless::keyReturn, headless::keyEscape}) {
            headless::chooseMenuCommand(meter.window, CM_HELP_ABOUT);
            InformationWindow* info = informationWindows(meter.window).at(0);
            EXPECT_TRUE(toolkit::headless::childControl(*info, ID_INFO_CLOSE_BUTTON)->hasFocus());
            EXPECT_TRUE(headless::pressKey(*info, key));
            EXPECT_TRUE(informationWindows(meter.window).empty()) << "key " << key;
        }
        EXPECT_EQ(headless::activeWindow(), &meter.window) << "the main window is active again";
        EXPECT_TRUE(meter.control(ID_START_BUTTON).hasFocus());
    });
}

TEST(InformationWindow, GoesWithTheMainWindow) {
    runMeter(noon, [&](MeterScene& meter) {
        headless::chooseMenuCommand(meter.window, CM_HELP_ABOUT);
        headless::chooseMenuCommand(meter.window, CM_HELP_ABOUT);
        InformationWindow* second = informationWindows(meter.window).at(1);
        // The keys of the main window work from an information window too: F2 shows the
        // main window's Open dialog, F3 its word that no call is there to save.
        headless::forgetFileDialogs();
        EXPECT_TRUE(headless::pressKey(*second, headless::keyF2));
        ASSERT_EQ(headless::fileDialogs().size(), 1u);
        EXPECT_EQ(headless::fileDialogs()[0].kind, headless::FileDialogKind::Open);
        EXPECT_EQ(headless::fileDialogs()[0].owner, &meter.window);
        EXPECT_TRUE(headless::pressKey(*second, headless::keyF3));
        ASSERT_EQ(headless::messageBoxes().size(), 1u);
        EXPECT_EQ(headless::messageBoxes()[0].owner, &meter.window);
        EXPECT_EQ(informationWindows(meter.window).size(), 2u);
        headless::chooseMenuCommand(meter.window, CM_FILE_EXIT);
        // The main window's object is freed with the information windows it held.
        EXPECT_EQ(meter.app.mainWindow(), nullptr);
    });
}

} // namespace
