/*
 * Works out which control the focus goes to and which button Enter presses; it neither moves the
 * focus nor presses anything. Each search over a window takes a new list of its controls from
 * controlsOf and reads their present state, so nothing is kept between calls. Tab and the arrow
 * keys share nextAccepted and differ in the test they give it: a tab stop, or the same group box.
 */
#include "toolkit/common/keyboard_rules.h"

#include "toolkit/common/window_access.h"
#include "toolkit/keys.h"

#include <algorithm>
#include <vector>

namespace toolkit {

namespace {

// Children that are not controls, such as owned windows, are left out; the others keep their
// creation order.
std::vector<Control*> controlsOf(Window& window) {
    std::vector<Control*> controls;
    for (Window* child : WindowAccess::children(window))
        if (auto* control = dynamic_cast<Control*>(child))
            controls.push_back(control);
    return controls;
}

bool takesTab(const Control& control) {
    return canTakeFocus(control) && hasStyle(control.attributes().style, Style::TabStop);
}

// Touching edges count as inside: x 10 with width 50 fits a frame from 0 to 60.
bool inside(const Control& inner, const Control& frame) {
    const WindowAttributes& i = inner.attributes();
    const WindowAttributes& f = frame.attributes();
    return i.x >= f.x && i.y >= f.y && i.x + i.width <= f.x + f.width &&
           i.y + i.height <= f.y + f.height;
}

// Where frames overlap or are nested, the one created first wins.
const Control* groupBoxOf(const std::vector<Control*>& controls, const Control& control) {
    for (const Control* frame : controls)
        if (frame->kind() == ControlKind::GroupBox && inside(control, *frame))
            return frame;
    return nullptr;
}

// The control after `from` in `controls` (before it, going backward) that `accepts`, wrapping
// around; from the start (the end) when `from` is not among them.
template <class Accepts>
Control* nextAccepted(std::vector<Control*> controls, const Control* from, Direction direction,
                      Accepts accepts) {
    // The list is a copy, so reversing it turns the backward search into a forward one and leaves
    // the caller's order alone.
    if (direction == Direction::Backward)
        std::reverse(controls.begin(), controls.end());
    const auto start = std::find(controls.begin(), controls.end(), from);
    // With four controls and `from` at index 2 the search tries 3, 0, 1 and then 2, so `from`
    // comes last and is returned if it alone is accepted. An empty list never reaches the modulo.
    const std::size_t first = start == controls.end() ? 0 : (start - controls.begin()) + 1;
    for (std::size_t step = 0; step < controls.size(); ++step) {
        Control* candidate = controls[(first + step) % controls.size()];
        if (accepts(*candidate))
            return candidate;
    }
    return nullptr;
}

} // namespace

bool isPushButton(const Control& control) {
    return control.kind() == ControlKind::PushButton ||
           control.kind() == ControlKind::DefaultPushButton;
}

bool canTakeFocus(const Control& control) {
    switch (control.kind()) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
    case ControlKind::CheckBox:
    case ControlKind::Edit:
        return control.exists() && control.enabled() &&
               hasStyle(control.attributes().style, Style::Visible);
    default:
        return false;
    }
}

Control* firstTabControl(Window& window) {
    return nextTabControl(window, nullptr, Direction::Forward);
}

Control* nextTabControl(Window& window, const Control* from, Direction direction) {
    return nextAccepted(controlsOf(window), from, direction, takesTab);
}

Control* nextGroupControl(Window& window, const Control& from, Direction direction) {
    const std::vector<Control*> controls = controlsOf(window);
    const Control* frame = groupBoxOf(controls, from);
    if (!frame)
        return const_cast<Control*>(&from);
    // groupBoxOf uses the list in creation order even when nextAccepted reverses its copy, so a
    // control's frame does not depend on the direction.
    Control* next = nextAccepted(controls, &from, direction, [&](const Control& candidate) {
        return canTakeFocus(candidate) && groupBoxOf(controls, candidate) == frame;
    });
    // Nothing is accepted when `from` itself cannot take the focus and no other control in the
    // frame can; the caller still gets a control, never nullptr.
    return next ? next : const_cast<Control*>(&from);
}

// A focused button that has become disabled or hidden falls through to the default button.
Control* enterButton(Window& window, const Control* focus) {
    if (focus && isPushButton(*focus) && canTakeFocus(*focus))
        return const_cast<Control*>(focus);
    for (Control* control : controlsOf(window))
        if (control->kind() == ControlKind::DefaultPushButton && canTakeFocus(*control))
            return control;
    return nullptr;
}

// A focused push button takes the default look from the button of the default kind, which gets it
// back when the focus is on another kind of control or nowhere. Only the first button of that kind
// in creation order counts.
bool drawnAsDefault(Window& window, const Control& button, const Control* focus) {
    if (focus && isPushButton(*focus))
        return focus == &button;
    for (Control* control : controlsOf(window))
        if (control->kind() == ControlKind::DefaultPushButton)
            return control == &button;
    return false;
}

std::optional<Direction> arrowDirection(int virtualKey) {
    switch (virtualKey) {
    case keys::keyRight:
    case keys::keyDown:
        return Direction::Forward;
    case keys::keyLeft:
    case keys::keyUp:
        return Direction::Backward;
    default:
        return std::nullopt;
    }
}

} // namespace toolkit
