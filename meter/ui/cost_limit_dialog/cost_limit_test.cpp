#include "meter/ui/common/meter_resources.h"
#include "meter/ui/cost_limit_dialog/cost_limit_dialog.h"
#include "meter/ui/information_window/information_window.h"
#include "meter/ui/main_window/cost_limit_notice.h"
#include "meter/ui/testing/meter_test_support.h"
#include "toolkit/headless/test_access.h"

#include <gtest/gtest.h>

namespace headless = toolkit::headless;

namespace {

constexpr CalendarReading monday{1997, 1, 6, 1};

CostLimitDialog& openDialog(MeterScene& meter) {
    headless::chooseMenuCommand(meter.window, CM_EXTRAS_COST_LIMIT);
    CostLimitDialog* dialog = ownedWindowOf<CostLimitDialog>(meter.window);
    EXPECT_NE(dialog, nullptr);
    return *dialog;
}

// The user opens the dialog, types `text` over what the entry shows and presses Enter.
void enterLimit(MeterScene& meter, const std::string& text) {
    CostLimitDialog& dialog = openDialog(meter);
    dialog.entry().setText("");
    headless::typeText(dialog.entry(), text);
    headless::pressKey(dialog, toolkit::keys::keyReturn);
}

std::string noticeName(const MeterScene& meter) {
    return meter.textObjectName(ID_COST_LIMIT_NOTICE);
}

// The cost limit's line as the information window names it.
std::string limitLineShown(MeterScene& meter) {
    headless::chooseMenuCommand(meter.window, CM_HELP_ABOUT);
    auto& info = dynamic_cast<InformationWindow&>(*headless::heldWindows(meter.window).back());
    std::string line;
    for (toolkit::Window* child : headless::childWindows(info))
        if (auto* object = dynamic_cast<toolkit::AccessibleText*>(child))
            if (object->name().starts_with("Kostengrenze"))
                line = object->name();
    info.close();
    return line;
}

TEST(CostLimitDialog, HasItsTextEntryAndButtonsAndBeginsWithTheLimitSet) {
    runMeter({{9, 0, 0, 0}, monday}, [](MeterScene& meter) {
        CostLimitDialog& dialog = openDialog(meter);
        EXPECT_EQ(dialog.caption(), "Kostengrenze");
        EXPECT_EQ(dialog.parent(), &meter.window);
        EXPECT_EQ(headless::childControl(dialog, ID_COST_LIMIT_LABEL)->caption(), "Warnen ab DM:");
        EXPECT_EQ(headless::childControl(dialog, ID_COST_LIMIT_OK)->caption(), "OK");
        EXPECT_EQ(headless::childControl(dialog, ID_COST_LIMIT_CANCEL)->caption(), "Abbruch");
        EXPECT_EQ(dialog.entry().text(), "");
        EXPECT_EQ(headless::focusedWindow(), &dialog.entry());
        // A second command brings the open dialog to the front instead of a second one.
        headless::chooseMenuCommand(meter.window, CM_EXTRAS_COST_LIMIT);
        EXPECT_EQ(meter.window.ownedWindows().size(), 1u);
        headless::typeText(dialog.entry(), "5");
        headless::click(*headless::childControl(dialog, ID_COST_LIMIT_OK));
        EXPECT_EQ(ownedWindowOf<CostLimitDialog>(meter.window), nullptr);
        EXPECT_EQ(openDialog(meter).entry().text(), "5,00");
    });
}

TEST(CostLimitDialog, TheEntryFormsSetTheLimitOrSwitchItOffAndBadOnesKeepIt) {
    struct Case {
        const char* text;
        const char* line; // as the information window names the limit afterwards
        bool refused;
    };
    const Case cases[] = {
        {"5,00", "Kostengrenze: DM 5.00", false}, {"5.00", "Kostengrenze: DM 5.00", false},
        {"5", "Kostengrenze: DM 5.00", false},    {"0,36", "Kostengrenze: DM 0.36", false},
        {"", "Kostengrenze: keine", false},       {"0", "Kostengrenze: keine", false},
        {"fünf", "Kostengrenze: DM 2.00", true},  {"-1", "Kostengrenze: DM 2.00", true},
        {"5,001", "Kostengrenze: DM 2.00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        headless::reset();
        runMeter({{9, 0, 0, 0}, monday}, [&](MeterScene& meter) {
            enterLimit(meter, "2");
            EXPECT_EQ(limitLineShown(meter), "Kostengrenze: DM 2.00");
            enterLimit(meter, c.text);
            CostLimitDialog* open = ownedWindowOf<CostLimitDialog>(meter.window);
            EXPECT_EQ(open != nullptr, c.refused) << "a refused entry keeps the dialog open";
            EXPECT_EQ(headless::messageBoxes().size(), c.refused ? 1u : 0u);
            if (c.refused) {
                EXPECT_EQ(headless::messageBoxes().at(0).caption, "Kostengrenze");
                EXPECT_EQ(headless::messageBoxes().at(0).owner, open);
                headless::pressKey(*open, toolkit::keys::keyEscape);
                EXPECT_EQ(ownedWindowOf<CostLimitDialog>(meter.window), nullptr);
            }
            EXPECT_EQ(limitLineShown(meter), c.line);
        });
    }
}

TEST(CostLimitDialog, AbbruchKeepsTheLimit) {
    runMeter({{9, 0, 0, 0}, monday}, [](MeterScene& meter) {
        enterLimit(meter, "3,50");
        CostLimitDialog& dialog = openDialog(meter);
        dialog.entry().setText("9");
        headless::click(*headless::childControl(dialog, ID_COST_LIMIT_CANCEL));
        EXPECT_EQ(ownedWindowOf<CostLimitDialog>(meter.window), nullptr);
        EXPECT_EQ(limitLineShown(meter), "Kostengrenze: DM 3.50");
    });
}

// A call through the limit, one tick every ten seconds: the moment the amount first reaches
// the limit it sounds once, flashes once and shows the notice, which stays while the call goes
// on and after Stop, and goes at the next Start.
TEST(CostLimitNotice, FiresOnceWhenTheAmountFirstReachesTheLimitAndStaysUntilTheNextStart) {
    TestTime now{{9, 0, 0, 0}, monday};
    runMeter(now, [&](MeterScene& meter) {
        enterLimit(meter, "0,36");
        meter.click(ID_START_BUTTON);
        EXPECT_EQ(noticeName(meter), "");
        int reachedAtTick = -1;
        for (int tick = 1; tick <= 60; ++tick) {
            now.clock.second = static_cast<std::uint16_t>((tick * 10) % 60);
            now.clock.minute = static_cast<std::uint16_t>(tick / 6);
            headless::clearTextRecords(meter.window);
            headless::fireTimer(meter.window, ID_METER_TIMER);
            const bool reached = meter.amountShown() >= "DM 0.36";
            EXPECT_EQ(headless::warningSoundsPlayed(), reached ? 1 : 0) << "tick " << tick;
            EXPECT_EQ(headless::flashesOf(meter.window), reached ? 1 : 0) << "tick " << tick;
            EXPECT_EQ(noticeName(meter), reached ? "Kostengrenze erreicht" : "");
            if (reached && reachedAtTick < 0) {
                reachedAtTick = tick;
                EXPECT_EQ(meter.amountShown(), "DM 0.36") << "the first amount to reach it";
                const auto drawn = drawnTexts(meter.window);
                EXPECT_NE(std::find_if(drawn.begin(), drawn.end(),
                                       [](const auto& record) {
                                           return record.text == costLimitNoticeText &&
                                                  record.x == costLimitNoticeBase.x &&
                                                  record.y == costLimitNoticeBase.y;
                                       }),
                          drawn.end());
            }
        }
        ASSERT_GT(reachedAtTick, 1) << "the call passed the limit during the ticks";
        EXPECT_TRUE(meter.callRunning()) << "the meter counts on";
        meter.click(ID_STOP_BUTTON);
        EXPECT_EQ(noticeName(meter), "Kostengrenze erreicht");
        expectDrawnTextsNamed(meter.window);
        meter.click(ID_START_BUTTON);
        EXPECT_EQ(noticeName(meter), "");
        EXPECT_TRUE(headless::repaintRequested(meter.window));
        expectDrawnTextsNamed(meter.window);
        headless::clearTextRecords(meter.window);
        headless::repaint(meter.window);
        for (const auto& record : drawnTexts(meter.window))
            EXPECT_NE(record.text, costLimitNoticeText);
        EXPECT_EQ(headless::warningSoundsPlayed(), 1);
    });
}

TEST(CostLimitNotice, ACallStoppedBelowTheLimitOrWithoutOneNeverFires) {
    TestTime now{{9, 0, 0, 0}, monday};
    runMeter(now, [&](MeterScene& meter) {
        meter.click(ID_START_BUTTON);
        now.clock = {9, 30, 0, 0};
        headless::fireTimer(meter.window, ID_METER_TIMER);
        meter.click(ID_STOP_BUTTON);
        enterLimit(meter, "100");
        meter.click(ID_START_BUTTON);
        now.clock = {10, 0, 0, 0};
        headless::fireTimer(meter.window, ID_METER_TIMER);
        meter.click(ID_STOP_BUTTON);
        EXPECT_EQ(headless::warningSoundsPlayed(), 0);
        EXPECT_EQ(headless::flashesOf(meter.window), 0);
        EXPECT_EQ(noticeName(meter), "");
    });
}

} // namespace
