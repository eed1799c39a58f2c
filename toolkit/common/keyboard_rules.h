#pragma once

// The keyboard rules of a top-level window, the same on both backends: which control Tab,
// Shift+Tab and the arrow keys move the focus to, and which button Enter presses. The controls
// of a window are its children, in creation order.

#include "toolkit/controls.h"

#include <optional>

namespace toolkit {

enum class Direction { Forward, Backward };

// A push button of either kind.
bool isPushButton(const Control& control);
// A push button, check box or edit that exists, is visible and is enabled.
bool canTakeFocus(const Control& control);
// The first control that takes the focus by Tab; nullptr if there is none.
Control* firstTabControl(Window& window);
// Tab (Forward) and Shift+Tab (Backward): the next control with a tab stop that can take the
// focus, after `from` (before it), wrapping around; from the start if `from` is nullptr.
Control* nextTabControl(Window& window, const Control* from, Direction direction);
// The direction an arrow key (a virtual-key code) moves in: Right and Down forward, Left and
// Up backward; nothing for any other key.
std::optional<Direction> arrowDirection(int virtualKey);
// The arrow keys: the next control that can take the focus inside the group box `from` stands
// in, wrapping around; `from` itself when it stands in no group box.
Control* nextGroupControl(Window& window, const Control& from, Direction direction);
// Enter: the focused push button, else the window's enabled button of the default kind;
// nullptr if there is neither.
Control* enterButton(Window& window, const Control* focus);
// Whether `button` is to be drawn as the default button with the focus on `focus`.
bool drawnAsDefault(Window& window, const Control& button, const Control* focus);

} // namespace toolkit
