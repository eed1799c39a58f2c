#include "toolkit/conformance/fixture.h"

namespace toolkit::conformance {
namespace {

using LifetimeTest = ToolkitConformance;

// An owned top-level window, not auto-created, with one button.
class OwnedWindow : public ProbeWindow {
public:
    OwnedWindow(Window* owner, int* destroyed) : ProbeWindow(owner, "Info", destroyed) {
        attributes().x = 200;
        attributes().y = 80;
        attributes().width = 340;
        attributes().height = 200;
        disableAutoCreate();
    }
    PushButton ok{this, 800, "OK", Rect{70, 100, 200, 25}, ButtonKind::Default};
};

class FamilyWindow : public ProbeWindow {
public:
    explicit FamilyWindow(int* destroyed = nullptr) : ProbeWindow(nullptr, "Family", destroyed) {}
    PushButton start{this, 101, "Start", Rect{10, 10, 100, 25}};
    CheckBox later{this, 210, "Samstag/", Rect{10, 40, 90, 20}};
    std::vector<bool> childrenExistedAtSetUp;

protected:
    // The children are looked up while the hook runs and the answers kept, since a check made
    // after makeAppear could not tell whether they existed this early.
    void setUpHook() override {
        ProbeWindow::setUpHook();
        childrenExistedAtSetUp = {probe().onScreen(start), probe().onScreen(later)};
    }
};

TEST_F(LifetimeTest, ChildrenAreCreatedWithTheirParentBeforeItsSetUpHookGoesOn) {
    int ownedDestroyed = 0;
    auto created = std::make_unique<FamilyWindow>();
    FamilyWindow& family = *created;
    auto owned = std::make_unique<OwnedWindow>(&family, &ownedDestroyed);
    // The reference stays good after the std::move below, which hands over the pointer and leaves
    // the object where it is.
    OwnedWindow& info = *owned;
    ASSERT_NE(makeAppear(std::move(created)), nullptr);
    EXPECT_EQ(family.childrenExistedAtSetUp, (std::vector<bool>{true, true}));
    EXPECT_FALSE(info.exists()) << "not auto-created";

    ASSERT_EQ(makeAppear(std::move(owned)), &info);
    EXPECT_TRUE(probe().onScreen(info));
    EXPECT_TRUE(probe().onScreen(info.ok));
    EXPECT_TRUE(probe().shownVisible(info));
    family.close();
    // Closing the owner frees the owned window as well; from here on both references are dangling.
    EXPECT_EQ(ownedDestroyed, 1);
}

TEST_F(LifetimeTest, AWindowThatCannotBeMadeIsReportedAndFreed) {
    auto& family = open<FamilyWindow>();
    int destroyed = 0;
    std::vector<std::string> reports;
    // Set up before the creation that fails, so that the report is confirmed and its text kept
    // when the box comes up.
    probe().confirmMessageBoxes(
        [&](const std::string& text, const std::string&) { reports.push_back(text); });
    auto owned = std::make_unique<OwnedWindow>(&family, &destroyed);
    probe().arrangeCreationFailure(*owned);
    EXPECT_EQ(makeAppear(std::move(owned)), nullptr);
    // makeAppear was given ownership, so on failure it must free the object itself; the caller
    // only gets null.
    EXPECT_EQ(destroyed, 1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("Info"), std::string::npos) << reports[0];
    EXPECT_TRUE(probe().onScreen(family)) << "the owner goes on";
}

TEST_F(LifetimeTest, ClosingDestroysChildrenAndOwnedWindowsAndFreesTheObjects) {
    int familyDestroyed = 0;
    int infoDestroyed = 0;
    auto* family = makeAppear(std::make_unique<FamilyWindow>(&familyDestroyed));
    ASSERT_NE(family, nullptr);
    // Both owned windows count on the same variable, so 2 below means that each was freed once.
    for (int i = 0; i < 2; ++i)
        ASSERT_NE(makeAppear(std::make_unique<OwnedWindow>(family, &infoDestroyed)), nullptr);
    family->close();
    EXPECT_EQ(familyDestroyed, 1);
    EXPECT_EQ(infoDestroyed, 2);
}

TEST_F(LifetimeTest, DestroyingLeavesTheObjectButTakesChildrenAndOwnedWindows) {
    int familyDestroyed = 0;
    int infoDestroyed = 0;
    auto& family = open<FamilyWindow>(&familyDestroyed);
    ASSERT_NE(makeAppear(std::make_unique<OwnedWindow>(&family, &infoDestroyed)), nullptr);
    family.destroy();
    EXPECT_FALSE(probe().onScreen(family));
    EXPECT_FALSE(probe().onScreen(family.start));
    // Reading family.start is allowed here because destroy() keeps the object and its members;
    // after close() it would not be.
    EXPECT_FALSE(family.start.exists());
    EXPECT_EQ(infoDestroyed, 1);
    EXPECT_EQ(familyDestroyed, 0);
    // Called while the reference is still valid, since the close() that follows frees the object.
    forget(family);
    family.close();
    EXPECT_EQ(familyDestroyed, 1) << "a destroyed window is still freed when closed";
}

TEST_F(LifetimeTest, ClosingFromItsOwnHandlerTakesEffectWhenTheHandlerReturns) {
    auto& family = open<FamilyWindow>();
    int destroyed = 0;
    auto* info = makeAppear(std::make_unique<OwnedWindow>(&family, &destroyed));
    ASSERT_NE(info, nullptr);
    // The handler is stored in the very window it closes. Freeing the object at once would destroy
    // the running lambda and its captures, so the counter must stay 0 in here and become 1 by the
    // time click() returns.
    info->control = [&](int, Notification) {
        info->close();
        info->heard.push_back({"after close", 0}); // the object still lives here
        EXPECT_EQ(destroyed, 0);
    };
    probe().click(info->ok);
    EXPECT_EQ(destroyed, 1);
    EXPECT_TRUE(probe().onScreen(family));
}

TEST_F(LifetimeTest, DestroyingInsideThePaintHookWaitsForThePaintHandling) {
    int destroyed = 0;
    auto& family = open<FamilyWindow>(&destroyed);
    bool existedAfterDestroyCall = false;
    family.paint = [&](Surface& s) {
        family.destroy();
        // Asked right after destroy() and checked outside the hook: the window has to exist until
        // the painting is over, and be gone once repaint() has returned.
        existedAfterDestroyCall = family.exists();
        s.textOut(0, 0, "x", 1); // the surface is still usable
    };
    probe().repaint(family);
    EXPECT_TRUE(existedAfterDestroyCall);
    EXPECT_FALSE(probe().onScreen(family));
    EXPECT_EQ(destroyed, 0);
    forget(family);
    family.close();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(LifetimeTest, AnOwnerListsTheOwnedWindowsThatExistOldestFirstWithoutItsControls) {
    auto& family = open<FamilyWindow>();
    EXPECT_TRUE(family.ownedWindows().empty()) << "its controls are not owned windows";
    auto* first = makeAppear(std::make_unique<OwnedWindow>(&family, nullptr));
    auto* middle = makeAppear(std::make_unique<OwnedWindow>(&family, nullptr));
    auto* last = makeAppear(std::make_unique<OwnedWindow>(&family, nullptr));
    OwnedWindow notMade(&family, nullptr);
    ASSERT_TRUE(first && middle && last);
    EXPECT_EQ(family.ownedWindows(), (std::vector<Window*>{first, middle, last}));
    EXPECT_TRUE(first->ownedWindows().empty());

    first->close();
    middle->destroy();
    EXPECT_EQ(family.ownedWindows(), (std::vector<Window*>{last}));
}

// Only a window with a system menu can be closed from it (or from its close box).
TEST_F(LifetimeTest, ClosingFromTheSystemMenuFreesAHeldWindowThatHasOne) {
    auto& family = open<FamilyWindow>();
    struct Row {
        Style style;
        bool closes;
    };
    const Row rows[] = {{ownedWindowStyle | Style::SystemMenu, true}, {ownedWindowStyle, false}};
    int destroyed = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.closes ? "with a system menu" : "without a system menu");
        destroyed = 0;
        auto owned = std::make_unique<OwnedWindow>(&family, &destroyed);
        owned->attributes().style = row.style;
        auto* info = makeAppear(std::move(owned));
        ASSERT_NE(info, nullptr);
        probe().closeFromSystemMenu(*info);
        EXPECT_EQ(destroyed, row.closes ? 1 : 0);
        if (!row.closes) {
            EXPECT_TRUE(probe().onScreen(*info));
        }
        EXPECT_TRUE(probe().onScreen(family));
    }
    forget(family);
    family.close(); // frees the window left open
}

} // namespace
} // namespace toolkit::conformance
