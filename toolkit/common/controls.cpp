#include "toolkit/common/window_access.h"

namespace toolkit {

namespace {

constexpr Style childStyle = Style::Child | Style::Visible;

} // namespace

Control::Control(Window* parent, ControlKind kind, int id, std::string caption, Rect place,
                 Style style)
    : Window(parent, std::move(caption)), kind_(kind), id_(id) {
    attributes() =
        WindowAttributes{childStyle | style, place.x, place.y, place.width, place.height, {}};
}

bool Control::notificationHook(Notification) {
    return false;
}

PushButton::PushButton(Window* parent, int id, std::string caption, Rect place, ButtonKind kind)
    : Control(parent,
              kind == ButtonKind::Default ? ControlKind::DefaultPushButton
                                          : ControlKind::PushButton,
              id, std::move(caption), place, Style::Group | Style::TabStop) {}

GroupBox::GroupBox(Window* parent, int id, std::string caption, Rect place)
    : Control(parent, ControlKind::GroupBox, id, std::move(caption), place, Style::Group) {}

CheckBox::CheckBox(Window* parent, int id, std::string caption, Rect place)
    : Control(parent, ControlKind::CheckBox, id, std::move(caption), place, Style::TabStop) {}

DrawnText::DrawnText(Window* parent, int id, std::string caption, Rect place)
    : Control(parent, ControlKind::DrawnText, id, std::move(caption), place,
              Style::Child | Style::Visible | Style::Group) {}

StaticText::StaticText(Window* parent, int id, std::string caption, Rect place)
    : Control(parent, ControlKind::StaticText, id, std::move(caption), place, Style::Group) {}

Edit::Edit(Window* parent, int id, std::string text, Rect place, int textLimit)
    : Control(parent, ControlKind::Edit, id, std::move(text), place,
              Style::Group | Style::TabStop | Style::Border),
      textLimit_(textLimit) {}

AccessibleText::AccessibleText(Window* parent, int id, std::string name, Rect place)
    : Control(parent, ControlKind::AccessibleText, id, name, place, Style::Group),
      name_(std::move(name)) {}

void AccessibleText::setName(std::string_view name) {
    if (name == name_)
        return;
    name_ = name;
    setCaption(name_);
}

} // namespace toolkit
