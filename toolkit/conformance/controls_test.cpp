#include "charset/cp1252_literal.h"
#include "toolkit/conformance/fixture.h"

namespace toolkit::conformance {
namespace {

// A check box that records its own hook and may keep the notification from its parent.
class HookedBox : public CheckBox {
public:
    HookedBox(Window* parent, std::vector<Heard>& log)
        : CheckBox(parent, 220, "Werktag", Rect{10, 130, 120, 20}), log_(log) {}
    bool keep = false;

protected:
    bool notificationHook(Notification) override {
        log_.push_back({"box hook", id()});
        // True stops notifyControl before it reaches the parent's onControl.
        return keep;
    }

private:
    std::vector<Heard>& log_;
};

class ControlsWindow : public ProbeWindow {
public:
    ControlsWindow() : ProbeWindow(nullptr, "Controls") {}
    CheckBox city{this, 410, "City", Rect{10, 10, 120, 20}};
    PushButton start{this, 101, "Start", Rect{10, 40, 100, 25}};
    PushButton closeButton{this, 800, "Schließen"_cp1252, Rect{120, 40, 100, 25},
                           ButtonKind::Default};
    StaticText label{this, 211, "Sonntag/", Rect{10, 70, 60, 20}};
    GroupBox group{this, 200, "Starttag:", Rect{250, 10, 100, 130}};
    Edit target{this, 100, "c:\\plaudrix", Rect{10, 100, 200, 20}, 12};
    HookedBox workday{this, heard};
};

using ControlsTest = ToolkitConformance;

TEST_F(ControlsTest, AutoCheckBoxFlipsBeforeItNotifiesItsParent) {
    auto& window = open<ControlsWindow>();
    std::vector<bool> checkedWhenHeard;
    window.control = [&](int, Notification notification) {
        EXPECT_EQ(notification, Notification::Clicked);
        // Each click adds two values, the mark on screen and the object's own. Two clicks give
        // true, true, then false, false; a notification sent before the flip would start with
        // false.
        checkedWhenHeard.push_back(probe().shownChecked(window.city));
        checkedWhenHeard.push_back(window.city.checked());
    };
    probe().click(window.city);
    probe().click(window.city);
    EXPECT_EQ(window.heard, (std::vector<Heard>{{"control", 410}, {"control", 410}}));
    EXPECT_EQ(checkedWhenHeard, (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(probe().shownChecked(window.city));
}

TEST_F(ControlsTest, SettingACheckMarkNotifiesNothing) {
    auto& window = open<ControlsWindow>();
    // True comes twice, so setting a mark that is already set is covered as well.
    for (bool checked : {true, true, false}) {
        window.city.setChecked(checked);
        EXPECT_EQ(probe().shownChecked(window.city), checked);
        EXPECT_EQ(window.city.checked(), checked);
    }
    // Lets anything still pending arrive; without it an empty list would prove little.
    probe().settle();
    EXPECT_TRUE(window.heard.empty());
}

TEST_F(ControlsTest, CheckMarkSetBeforeCreationIsShownOnceCreated) {
    auto created = std::make_unique<ControlsWindow>();
    // No native control exists yet, so the object has to remember the mark and apply it on
    // creation. The untouched workday box shows that only this one is marked.
    created->city.setChecked(true);
    auto* window = makeAppear(std::move(created));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(probe().shownChecked(window->city));
    EXPECT_FALSE(probe().shownChecked(window->workday));
    // Made without open(), so the fixture does not know this window and the test closes it.
    window->close();
}

TEST_F(ControlsTest, ControlHearsItsNotificationBeforeItsParent) {
    for (bool keep : {false, true}) {
        // A new window for each pass, so the list starts empty.
        auto& window = open<ControlsWindow>();
        window.workday.keep = keep;
        probe().click(window.workday);
        std::vector<Heard> expected{{"box hook", 220}};
        if (!keep)
            expected.push_back({"control", 220});
        EXPECT_EQ(window.heard, expected) << "hook keeps it: " << keep;
    }
}

TEST_F(ControlsTest, PushButtonsNotifyByIdentifierAndOthersStaySilent) {
    auto& window = open<ControlsWindow>();
    probe().click(window.start);
    probe().click(window.closeButton);
    // The group box adds no entry. Button 800 only notifies as well; closing would be up to the
    // window's handler.
    probe().click(window.group);
    probe().settle();
    EXPECT_EQ(window.heard, (std::vector<Heard>{{"control", 101}, {"control", 800}}));
}

TEST_F(ControlsTest, EnableAndDisable) {
    auto& window = open<ControlsWindow>();
    // The top-level window goes through the same calls as its controls. Each entry is enabled
    // again before the next is tried.
    std::vector<Window*> rows{&window.start, &window.city, &window.target, &window};
    for (Window* row : rows) {
        EXPECT_TRUE(probe().shownEnabled(*row));
        row->setEnabled(false);
        EXPECT_FALSE(probe().shownEnabled(*row)) << row->caption();
        EXPECT_FALSE(row->enabled());
        row->setEnabled(true);
        EXPECT_TRUE(probe().shownEnabled(*row)) << row->caption();
        EXPECT_TRUE(row->enabled());
    }
}

TEST_F(ControlsTest, EditShowsItsInitialTextAndLimit) {
    auto& window = open<ControlsWindow>();
    EXPECT_EQ(probe().shownCaption(window.target), "c:\\plaudrix");
    EXPECT_EQ(window.target.text(), "c:\\plaudrix");
    EXPECT_EQ(probe().shownTextLimit(window.target), 12);
}

TEST_F(ControlsTest, EditRefusesCharactersBeyondItsLimit) {
    auto& window = open<ControlsWindow>();
    // The backslash is the twelfth character and fits; the x would be the thirteenth and is
    // refused.
    probe().type(window.target, "\\x");
    EXPECT_EQ(window.target.text(), "c:\\plaudrix\\");
    window.target.setText("");
    // Cleared after setText, so the entries checked below come from typing alone.
    window.heard.clear();
    probe().type(window.target, "d:\\übersicht\\mehr"_cp1252);
    // Twelve characters again, with ü as a single byte in code page 1252. The rest, from the
    // second backslash on, is dropped.
    EXPECT_EQ(window.target.text(), "d:\\übersicht"_cp1252);
    EXPECT_EQ(probe().shownCaption(window.target), "d:\\übersicht"_cp1252);
    ASSERT_FALSE(window.heard.empty()) << "the parent hears of the changes";
    // How many notifications arrive is left open; only their kind and sender are fixed.
    for (const Heard& heard : window.heard)
        EXPECT_EQ(heard, (Heard{"control", 100}));
}

} // namespace
} // namespace toolkit::conformance
