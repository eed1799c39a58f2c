/*
 * Simulates keyboard focus and activation with two shared pointers: the active top-level window
 * and the window, often a control, that has the focus. Activating a window first stores the
 * focused control's identifier in the window being left, then restores the one remembered for the
 * new window. Keys that neither the key hook nor the accelerators took end in pressDialogKey,
 * which moves the focus, clicks a control or calls a window handler. Its result says whether the
 * key was taken.
 */
#include "toolkit/common/keyboard_rules.h"
#include "toolkit/headless/native.h"

#include <cctype>

namespace toolkit::headless {

namespace {

Window* active = nullptr;
Window* focus = nullptr;

// The focus may be on nothing, on a top-level window or on another window's control; each of these
// gives nullptr.
Control* focusedControlOf(Window& window) {
    auto* control = dynamic_cast<Control*>(focus);
    return control && WindowAccess::parent(*control) == &window ? control : nullptr;
}

// An edit that receives the focus has its whole text selected: "abc" gives the selection 0 to 3.
void giveFocusWithin(Control& control) {
    focus = &control;
    if (auto* edit = dynamic_cast<Edit*>(&control))
        nativeOf(*edit).selection = {0, static_cast<int>(edit->text().size())};
}

void restoreFocus(Window& window) {
    Control* target = findControl(window, nativeOf(window).lastFocusId);
    // The remembered control may be gone or unable to take the focus by now. The first control by
    // Tab is then used, and failing that the window itself holds the focus.
    if (!target || !canTakeFocus(*target))
        target = firstTabControl(window);
    if (target)
        giveFocusWithin(*target);
    else
        focus = &window;
}

// The key counts as taken even when there is no control to move to.
bool moveFocus(Control* target) {
    if (target)
        giveFocusWithin(*target);
    return true;
}

template <class Hook> bool runHook(Window& window, Hook hook) {
    DispatchScope scope(window, false);
    hook(window);
    return true;
}

// Enter presses the button without moving the focus.
bool press(Window& window, Control* button) {
    if (button) {
        DispatchScope scope(window, false);
        notifyControl(window, button->id(), Notification::Clicked);
    }
    return true;
}

// The letter after the '&' of a caption, in upper case; 0 for a caption without one.
char accessLetter(const std::string& caption) {
    // Stopping one short of the end ignores a trailing '&' and copes with an empty caption. In "A
    // && &Exit" the pair is skipped and the result is 'E'.
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
        ++i; // "&&" is a '&' of the caption itself
    }
    return 0;
}

// Alt and a letter press the push button or flip the check box with that access key.
bool pressAccessKey(Window& window, int virtualKey) {
    for (Window* child : WindowAccess::children(window)) {
        auto* control = dynamic_cast<Control*>(child);
        const bool pressable =
            control && (isPushButton(*control) || control->kind() == ControlKind::CheckBox);
        if (pressable && canTakeFocus(*control) && accessLetter(control->caption()) == virtualKey) {
            click(*control);
            return true;
        }
    }
    return false;
}

} // namespace

void activate(Window& window) {
    if (active == &window)
        return;
    // This must happen before `active` and `focus` change, or the old window would lose track of
    // its control. 0 records that none of its controls had the focus.
    if (active) {
        Control* focused = focusedControlOf(*active);
        nativeOf(*active).lastFocusId = focused ? focused->id() : 0;
    }
    active = &window;
    restoreFocus(window);
}

void giveFocus(Control& control) {
    Window* window = WindowAccess::parent(control);
    if (!window || !control.exists())
        return;
    activate(*window);
    giveFocusWithin(control);
}

void forgetFocusOf(Window& window) {
    if (focus == &window)
        focus = nullptr;
    if (active != &window)
        return;
    // Cleared before the owner is activated, so that activate does not store a focus in the window
    // that is going away.
    active = nullptr;
    // The platform activates the owner of a window that goes away.
    if (Window* owner = WindowAccess::parent(window); owner && owner->exists())
        activate(*owner);
}

void passFocusOn(Control& control) {
    Window* window = WindowAccess::parent(control);
    if (!window || focus != &control)
        return;
    Control* next = nextTabControl(*window, &control, Direction::Forward);
    // The search can come back to the control it started from, which is about to be disabled and
    // so must not keep the focus.
    if (next && next != &control)
        giveFocusWithin(*next);
    else
        focus = window;
}

bool pressDialogKey(Window& window, int virtualKey, KeyModifier modifier) {
    Control* focused = focusedControlOf(window);
    if (modifier == KeyModifier::Alt && virtualKey == keyF4)
        return runHook(window, WindowAccess::onCloseRequest);
    if (modifier == KeyModifier::Alt)
        return pressAccessKey(window, virtualKey);
    // Tab is handled before other modified keys are turned away, since Shift+Tab has to get
    // through. Only Shift reverses the direction.
    if (virtualKey == keyTab) {
        const Direction direction =
            modifier == KeyModifier::Shift ? Direction::Backward : Direction::Forward;
        return moveFocus(nextTabControl(window, focused, direction));
    }
    if (modifier != KeyModifier::None)
        return false;
    if (const auto direction = arrowDirection(virtualKey)) {
        // An edit does not give up the focus to an arrow key; the key is reported as not taken.
        if (!focused || focused->kind() == ControlKind::Edit)
            return false;
        return moveFocus(nextGroupControl(window, *focused, *direction));
    }
    switch (virtualKey) {
    case keySpace:
        if (!focused || !(isPushButton(*focused) || focused->kind() == ControlKind::CheckBox))
            return false;
        click(*focused);
        return true;
    case keyReturn:
        return press(window, enterButton(window, focused));
    case keyEscape:
        return runHook(window, WindowAccess::onEscape);
    default:
        return false;
    }
}

Window* activeWindow() {
    return active;
}

Window* focusedWindow() {
    return focus;
}

} // namespace toolkit::headless
