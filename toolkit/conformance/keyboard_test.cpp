// The keyboard: where the focus starts and goes, and what Space, Enter, Escape and Alt+F4 do.
#include "toolkit/conformance/fixture.h"

namespace toolkit::conformance {
namespace {

using KeyboardTest = ToolkitConformance;

// Two push buttons, a group box with three boxes and a label, an edit and a default button.
class KeyboardWindow : public ProbeWindow {
public:
    KeyboardWindow() : ProbeWindow(nullptr, "Tasten") {
        attributes().width = 450;
        attributes().height = 320;
    }
    PushButton start{this, 101, "Start", Rect{300, 15, 100, 25}};
    PushButton stop{this, 102, "Stop", Rect{300, 60, 100, 25}};
    GroupBox area{this, 400, "Tarifbereich:", Rect{20, 10, 150, 130}};
    CheckBox city{this, 410, "City", Rect{25, 35, 120, 20}};
    CheckBox region{this, 420, "Region 50", Rect{25, 60, 120, 20}};
    StaticText label{this, 421, "Region", Rect{25, 85, 120, 20}};
    CheckBox fern{this, 440, "Fern", Rect{25, 110, 120, 20}};
    Edit target{this, 100, "c:\\plaudrix", Rect{20, 160, 200, 20}, 149};
    PushButton ok{this, 110, "OK", Rect{20, 200, 100, 25}, ButtonKind::Default};
};

// The control with the focus, by identifier; 0 if none of the window's has it.
int focusedId(const KeyboardWindow& window) {
    // The group box and the label are not asked, so a focus that landed on one of them would come
    // back as 0 and fail the comparison.
    for (const Control* c : std::initializer_list<const Control*>{
             &window.start, &window.stop, &window.city, &window.region, &window.fern,
             &window.target, &window.ok})
        if (probe().shownFocused(*c))
            return c->id();
    return 0;
}

// Notes the focus after each single press, so a test compares the whole path and not just where it
// ends. A press that leaves none of the listed controls focused adds a 0.
std::vector<int> focusAfterEachKey(KeyboardWindow& window, int key, KeyModifier modifier,
                                   int presses) {
    std::vector<int> seen;
    for (int i = 0; i < presses; ++i) {
        probe().pressKey(window, key, modifier);
        seen.push_back(focusedId(window));
    }
    return seen;
}

TEST_F(KeyboardTest, FocusStartsOnTheFirstControlAndTabGoesRoundInCreationOrder) {
    auto& window = open<KeyboardWindow>();
    window.stop.setEnabled(false);
    probe().activate(window);
    EXPECT_EQ(focusedId(window), 101);
    // Seven presses from 101 go once round and one step further: after 110 the focus wraps to 101
    // and then reaches 410 again.
    EXPECT_EQ(focusAfterEachKey(window, keyTab, KeyModifier::None, 7),
              (std::vector<int>{410, 420, 440, 100, 110, 101, 410}))
        << "Stop is disabled, the group box and the label take no focus";
    // Starts from 410, where the last Tab ended, and goes back across the same wrap: 101, 110,
    // 100.
    EXPECT_EQ(focusAfterEachKey(window, keyTab, KeyModifier::Shift, 3),
              (std::vector<int>{101, 110, 100}));
}

TEST_F(KeyboardTest, ArrowKeysMoveWithinTheGroupBoxOnly) {
    auto& window = open<KeyboardWindow>();
    window.city.setFocus();
    // Down from City (410) gives 420, then 440, then wraps to 410 without leaving the group. The
    // two Ups that follow wrap the other way, to 440 and 420. Right and Left must act as Down and
    // Up, so the last two checks go to 440 and back to 420.
    EXPECT_EQ(focusAfterEachKey(window, keyDown, KeyModifier::None, 3),
              (std::vector<int>{420, 440, 410}));
    EXPECT_EQ(focusAfterEachKey(window, keyUp, KeyModifier::None, 2), (std::vector<int>{440, 420}));
    EXPECT_EQ(focusAfterEachKey(window, keyRight, KeyModifier::None, 1), (std::vector<int>{440}));
    EXPECT_EQ(focusAfterEachKey(window, keyLeft, KeyModifier::None, 1), (std::vector<int>{420}));
    struct Outside {
        Control* control;
        int key;
    };
    // One control before the group and one after it: an arrow key pressed there must not move the
    // focus away.
    for (Outside row : {Outside{&window.start, keyDown}, Outside{&window.target, keyLeft}}) {
        row.control->setFocus();
        probe().pressKey(window, row.key);
        EXPECT_TRUE(probe().shownFocused(*row.control)) << row.control->id();
    }
    EXPECT_FALSE(probe().shownChecked(window.city)) << "moving the focus checks nothing";
    EXPECT_TRUE(window.heard.empty());
}

TEST_F(KeyboardTest, SpacePressesTheFocusedButtonOrFlipsTheFocusedBox) {
    auto& window = open<KeyboardWindow>();
    window.region.setFocus();
    probe().pressKey(window, keySpace);
    EXPECT_TRUE(probe().shownChecked(window.region));
    window.start.setFocus();
    probe().pressKey(window, keySpace);
    // Both presses are reported through the same hook with the control's identifier, in the order
    // they were made; setting the focus adds no entry.
    EXPECT_EQ(window.heard, (std::vector<Heard>{{"control", 420}, {"control", 101}}));
}

TEST_F(KeyboardTest, EnterPressesTheFocusedButtonElseTheDefaultButton) {
    auto& window = open<KeyboardWindow>();
    struct Row {
        Control* focus;
        int pressed; // 0: nothing
        // The first three rows rely on this default; the last one turns OK off to show that Enter
        // then presses nothing, even though a check box has the focus.
        bool okEnabled = true;
    };
    const Row rows[] = {
        {&window.start, 101}, {&window.target, 110}, {&window.city, 110}, {&window.city, 0, false}};
    for (const Row& row : rows) {
        window.ok.setEnabled(row.okEnabled);
        row.focus->setFocus();
        // Cleared after the focus is set and just before the key, so that the comparison covers
        // what Enter alone causes.
        window.heard.clear();
        probe().pressKey(window, keyReturn);
        const std::vector<Heard> expected =
            row.pressed ? std::vector<Heard>{{"control", row.pressed}} : std::vector<Heard>{};
        EXPECT_EQ(window.heard, expected) << "focus on " << row.focus->id();
        EXPECT_TRUE(probe().shownFocused(*row.focus)) << "Enter leaves the focus where it is";
    }
    // Enter was pressed twice with City focused; had it flipped the box even once, the two presses
    // could cancel out, but the empty or OK-only lists above rule that out too.
    EXPECT_FALSE(probe().shownChecked(window.city));
}

// By setFocus and by Tab: the platform's own Tab has its say on the drawn default button.
TEST_F(KeyboardTest, TheFocusedPushButtonIsDrawnAsTheDefaultButton) {
    auto& window = open<KeyboardWindow>();
    struct Row {
        Control* focus;
        bool byTab;
        bool startDrawn, okDrawn;
    };
    // The rows build on each other, since a Tab row starts from the focus the row before it left.
    // From the edit one Tab reaches OK, one more wraps to Start, one more reaches Stop, and four
    // lead over the three boxes back to the edit. With Stop focused, neither Start nor OK may be
    // drawn as the default.
    const Row rows[] = {{&window.start, false, true, false}, {&window.target, false, false, true},
                        {&window.ok, true, false, true},     {&window.start, true, true, false},
                        {&window.stop, true, false, false},  {&window.target, true, false, true}};
    for (const Row& row : rows) {
        if (row.byTab) {
            // Eight presses are more than one full round of the seven controls that take the
            // focus, so a control that Tab never reaches ends the loop and fails the assertion
            // instead of hanging the test.
            for (int presses = 0; presses < 8 && !probe().shownFocused(*row.focus); ++presses)
                probe().pressKey(window, keyTab);
            ASSERT_TRUE(probe().shownFocused(*row.focus)) << row.focus->id();
        } else {
            row.focus->setFocus();
        }
        EXPECT_EQ(probe().shownAsDefault(window.start), row.startDrawn) << row.focus->id();
        EXPECT_EQ(probe().shownAsDefault(window.ok), row.okDrawn) << row.focus->id();
        EXPECT_EQ(probe().shownAsDefault(window.stop), row.focus == &window.stop);
    }
}

TEST_F(KeyboardTest, EscapeAltF4AndTheSystemMenuReachTheirHooks) {
    auto& window = open<KeyboardWindow>();
    // A handler that does nothing leaves the window open, so both close requests can be counted on
    // the same window. Escape has a hook of its own and must not show up as a close request.
    window.closeRequest = [] {};
    probe().pressKey(window, keyEscape);
    probe().pressKey(window, keyF4, KeyModifier::Alt);
    probe().closeFromSystemMenu(window);
    EXPECT_EQ(window.heard,
              (std::vector<Heard>{{"escape", 0}, {"close request", 0}, {"close request", 0}}));
    EXPECT_TRUE(probe().onScreen(window)) << "the hook decides";
}

TEST_F(KeyboardTest, AnEditThatTakesTheFocusHasItsWholeTextSelected) {
    auto& window = open<KeyboardWindow>();
    window.ok.setFocus();
    // The edit is declared just before OK, so one step back from OK lands on it.
    probe().pressKey(window, keyTab, KeyModifier::Shift);
    ASSERT_TRUE(probe().shownFocused(window.target));
    EXPECT_EQ(probe().shownSelection(window.target), std::make_pair(0, 11));
    probe().type(window.target, "\\x");
    window.start.setFocus();
    window.target.setFocus();
    // The two typed characters (a backslash and an x) are expected to add to the 11 already there,
    // 11 + 2 = 13. The focus has to leave and return first, because it is taking the focus that
    // selects the text.
    EXPECT_EQ(probe().shownSelection(window.target), std::make_pair(0, 13));
}

TEST_F(KeyboardTest, AFocusedControlThatIsDisabledPassesTheFocusOn) {
    auto& window = open<KeyboardWindow>();
    window.start.setFocus();
    // Stop is the next control in Tab order. In the second half Fern hands over to the edit in the
    // same way, out of the group box.
    window.start.setEnabled(false);
    EXPECT_TRUE(probe().shownFocused(window.stop));
    window.fern.setFocus();
    window.fern.setEnabled(false);
    EXPECT_TRUE(probe().shownFocused(window.target)) << "the next by Tab";
}

TEST_F(KeyboardTest, TheFocusComesBackToItsControlWhenTheWindowIsActiveAgain) {
    auto& first = open<KeyboardWindow>();
    auto& second = open<KeyboardWindow>();
    first.region.setFocus();
    probe().activate(second);
    // The second window has had no focus set by the test yet, so it starts on its first control.
    // From then on each window must remember its own: 420 in the first, 440 in the second,
    // although both have controls with the same identifiers.
    EXPECT_TRUE(probe().shownFocused(second.start));
    second.fern.setFocus();
    probe().activate(first);
    EXPECT_TRUE(probe().shownFocused(first.region));
    probe().activate(second);
    EXPECT_TRUE(probe().shownFocused(second.fern));
}

// An owned window is visible from its creation on, before its controls exist.
TEST_F(KeyboardTest, AnOwnedWindowMadeToAppearHasTheFocusOnItsFirstControl) {
    auto& owner = open<KeyboardWindow>();
    class Owned : public ProbeWindow {
    public:
        explicit Owned(Window* owner) : ProbeWindow(owner, "Info") { disableAutoCreate(); }
        PushButton closeButton{this, 800, "OK", Rect{70, 100, 200, 25}, ButtonKind::Default};
    };
    auto& owned = open<Owned>(&owner);
    EXPECT_TRUE(probe().shownFocused(owned.closeButton));
    owned.close();
    forget(owned);
    probe().settle();
    EXPECT_TRUE(probe().shownFocused(owner.start)) << "back to the owner's control";
}

TEST_F(KeyboardTest, AClickGivesTheFocusToTheControl) {
    auto& window = open<KeyboardWindow>();
    // One check box and one push button, since a click does different things to the two but must
    // move the focus in both cases.
    for (Control* clicked : std::initializer_list<Control*>{&window.fern, &window.ok}) {
        probe().click(*clicked);
        EXPECT_TRUE(probe().shownFocused(*clicked)) << clicked->id();
    }
}

} // namespace
} // namespace toolkit::conformance
