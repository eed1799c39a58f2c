/*
 * Records what each kind of control is to be: its kind, identifier, caption, rectangle and style.
 * Every class hands these to Control's constructor, which passes parent and caption on to Window,
 * where the control is registered with its parent. The classes differ in the kind and in the
 * styles they add, and the kind is what the keyboard rules go by.
 */
#include "toolkit/common/window_access.h"

namespace toolkit {

namespace {

constexpr Style childStyle = Style::Child | Style::Visible;

} // namespace

Control::Control(Window* parent, ControlKind kind, int id, std::string caption, int x, int y,
                 int width, int height, Style style)
    : Window(parent, std::move(caption)), kind_(kind), id_(id) {
    // Window's constructor has already set the style of a top-level or owned window; this replaces
    // all attributes. childStyle is added here, so the classes below need to name only their extra
    // styles.
    attributes() = WindowAttributes{childStyle | style, x, y, width, height, {}};
}

bool Control::notificationHook(Notification) {
    return false;
}

// Both button kinds get the same styles; only the ControlKind tells them apart, and enterButton
// looks for it.
PushButton::PushButton(Window* parent, int id, std::string caption, int x, int y, int width,
                       int height, ButtonKind kind)
    : Control(parent,
              kind == ButtonKind::Default ? ControlKind::DefaultPushButton
                                          : ControlKind::PushButton,
              id, std::move(caption), x, y, width, height, Style::Group | Style::TabStop) {}

// The rectangle also decides the arrow keys' range: groupBoxOf counts a control as a member when
// it lies inside.
GroupBox::GroupBox(Window* parent, int id, std::string caption, int x, int y, int width, int height)
    : Control(parent, ControlKind::GroupBox, id, std::move(caption), x, y, width, height,
              Style::Group) {}

CheckBox::CheckBox(Window* parent, int id, std::string caption, int x, int y, int width, int height)
    : Control(parent, ControlKind::CheckBox, id, std::move(caption), x, y, width, height,
              Style::TabStop) {}

DrawnText::DrawnText(Window* parent, int id, std::string caption, int x, int y, int width,
                     int height)
    : Control(parent, ControlKind::DrawnText, id, std::move(caption), x, y, width, height,
              Style::Child | Style::Visible | Style::Group) {}

StaticText::StaticText(Window* parent, int id, std::string caption, int x, int y, int width,
                       int height)
    : Control(parent, ControlKind::StaticText, id, std::move(caption), x, y, width, height,
              Style::Group) {}

Edit::Edit(Window* parent, int id, std::string text, int x, int y, int width, int height,
           int textLimit)
    : Control(parent, ControlKind::Edit, id, std::move(text), x, y, width, height,
              Style::Group | Style::TabStop | Style::Border),
      textLimit_(textLimit) {}

// The name is copied to the base, not moved, because name_ is initialized after it and still needs
// the text.
AccessibleText::AccessibleText(Window* parent, int id, std::string name, int x, int y, int width,
                               int height)
    : Control(parent, ControlKind::AccessibleText, id, name, x, y, width, height, Style::Group),
      name_(std::move(name)) {}

void AccessibleText::setName(std::string_view name) {
    if (name == name_)
        return;
    name_ = name;
    setCaption(name_);
}

} // namespace toolkit
