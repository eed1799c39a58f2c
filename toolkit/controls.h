#pragma once

#include "toolkit/window.h"

#include <string>
#include <string_view>

namespace toolkit {

enum class ControlKind {
    PushButton,
    DefaultPushButton,
    GroupBox,
    CheckBox,
    StaticText,
    Edit,
    DrawnText,
    AccessibleText
};

// A child control of a window, identified by its control identifier. Its place: position and
// size in pixels of the parent's client area. Created with its parent.
class Control : public Window {
public:
    int id() const { return id_; }
    ControlKind kind() const { return kind_; }
    // Gives the keyboard focus to this control (an edit has its whole text selected); its
    // window becomes the active window.
    void setFocus();
    bool hasFocus() const;
    // The name a screen reader gives the control where it is not its caption: a caption that
    // static texts beside it continue ("Samstag/" with "Sonntag/" and "Feiertag" below it).
    void setAccessibleName(std::string name);
    bool hasAccessibleName() const { return !accessibleName_.empty(); }
    std::string accessibleName() const {
        return accessibleName_.empty() ? caption() : accessibleName_;
    }

protected:
    Control(Window* parent, ControlKind kind, int id, std::string caption, Rect place, Style style);
    // Runs first for each notification of this control; true keeps it from the parent.
    virtual bool notificationHook(Notification notification);

private:
    friend struct WindowAccess;
    ControlKind kind_;
    int id_;
    std::string accessibleName_; // empty: the caption
};

enum class ButtonKind { Plain, Default };

// A push button (child, visible, group, tab stop). Enter presses the push button that has the
// focus, or else the window's button of the default kind (drawn as the default button).
class PushButton : public Control {
public:
    PushButton(Window* parent, int id, std::string caption, Rect place,
               ButtonKind kind = ButtonKind::Plain);
};

// A captioned frame (child, visible, group); takes no input.
class GroupBox : public Control {
public:
    GroupBox(Window* parent, int id, std::string caption, Rect place);
};

// A two-state auto check box (child, visible, tab stop): a click flips it, then it notifies.
class CheckBox : public Control {
public:
    CheckBox(Window* parent, int id, std::string caption, Rect place);
    bool checked() const;
    // Sets the check mark; notifies nobody.
    void setChecked(bool checked);

private:
    friend struct WindowAccess;
    bool checked_ = false; // the state while the control does not exist
};

// Left-aligned static text (child, visible, group).
class StaticText : public Control {
public:
    StaticText(Window* parent, int id, std::string caption, Rect place);
};

// A text that its own paint hook draws (child, visible, group); takes no input. Its caption is
// what a screen reader reads of it, and setting the caption draws it again. For many figures in
// a few controls: each control costs the platform a window.
class DrawnText : public Control {
public:
    DrawnText(Window* parent, int id, std::string caption, Rect place);
};

// A single-line edit (child, visible, group, tab stop, border, automatic horizontal scrolling,
// left aligned) that takes at most textLimit characters.
class Edit : public Control {
public:
    Edit(Window* parent, int id, std::string text, Rect place, int textLimit);
    std::string text() const { return caption(); }
    void setText(const std::string& text) { setCaption(text); }
    int textLimit() const { return textLimit_; }

private:
    int textLimit_;
};

// A text that its window draws itself (in its paint hook and with drawNow), made an object that
// a screen reader finds at the place where it is drawn and names: it draws nothing, takes no
// input and no focus. Its name is the whole text drawn there; setName passes a name to the
// platform only when it differs from the one it has, so a timer may call it on every tick.
// Created in the order a screen reader should walk them: a label before its reading.
class AccessibleText : public Control {
public:
    AccessibleText(Window* parent, int id, std::string name, Rect place);
    void setName(std::string_view name);
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

} // namespace toolkit
