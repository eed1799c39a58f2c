#include "charset/cp1252.h"
#include "toolkit/win32/accessible_name.h"
#include "toolkit/win32/dc_surface.h"
#include "toolkit/win32/handle.h"
#include "toolkit/win32/keyboard.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/screen_scale.h"
#include "toolkit/win32/window_calls.h"
#include "toolkit/win32/window_placement.h"

#include <vector>

namespace toolkit {

namespace {

using win32::handleOf;

struct FlagMapping {
    Style style;
    DWORD windowsStyle;
};

constexpr FlagMapping styleFlags[] = {
    {Style::Visible, WS_VISIBLE},
    {Style::Child, WS_CHILD},
    {Style::Caption, WS_CAPTION},
    {Style::Border, WS_BORDER},
    {Style::SystemMenu, WS_SYSMENU},
    {Style::SizingBorder, WS_THICKFRAME},
    {Style::MinimizeBox, WS_MINIMIZEBOX},
    {Style::MaximizeBox, WS_MAXIMIZEBOX},
    {Style::Group, WS_GROUP},
    {Style::TabStop, WS_TABSTOP},
};

// Collects the Windows bits of the flags that are set; a toolkit style missing from the table has
// no effect here.
DWORD windowsStyle(Style style) {
    DWORD result = 0;
    for (const FlagMapping& flag : styleFlags) {
        if (hasStyle(style, flag.style))
            result |= flag.windowsStyle;
    }
    return result;
}

struct ControlClass {
    const char* className;
    DWORD kindStyle;
};

// The system window class for each kind and the style bits that select the kind within it.
ControlClass controlClass(ControlKind kind) {
    switch (kind) {
    case ControlKind::PushButton:
        return {"Button", BS_PUSHBUTTON};
    case ControlKind::DefaultPushButton:
        return {"Button", BS_DEFPUSHBUTTON};
    case ControlKind::GroupBox:
        return {"Button", BS_GROUPBOX};
    case ControlKind::CheckBox:
        return {"Button", BS_AUTOCHECKBOX};
    case ControlKind::StaticText:
        return {"Static", SS_LEFT};
    case ControlKind::DrawnText:
        return {"Static", SS_OWNERDRAW};
    case ControlKind::Edit:
        return {"Edit", ES_LEFT | ES_AUTOHSCROLL};
    case ControlKind::AccessibleText:
        // Owner-drawn, and its owner draws nothing for it: what the window drew there stays.
        // SS_NOTIFY makes it answer a hit test instead of passing it on to its window.
        return {"Static", SS_OWNERDRAW | SS_NOTIFY};
    }
    return {"Static", 0};
}

// What CreateWindowEx needs for this window; the class hook runs here.
struct Creation {
    std::string className;
    DWORD style = 0;
    HMENU menu = nullptr;
};

// Fills `creation`; false if the class cannot be registered or a named menu cannot be loaded. A
// control returns early: its class belongs to the system, so no class hook runs and nothing is
// registered.
bool prepareCreation(Window& window, Creation& creation) {
    const WindowAttributes& attributes = window.attributes();
    creation.style = windowsStyle(attributes.style);
    if (auto* control = dynamic_cast<Control*>(&window)) {
        ControlClass cls = controlClass(control->kind());
        creation.className = cls.className;
        creation.style |= cls.kindStyle;
        // For a child window CreateWindowEx takes the menu argument as the control's id. For a
        // control this field is therefore a number and must never be passed to DestroyMenu.
        creation.menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(control->id()));
        return true;
    }
    WindowClass windowClass;
    WindowAccess::windowClassHook(window, windowClass);
    const std::string* className = win32::registeredClassName(windowClass);
    if (!className)
        return false;
    creation.className = *className;
    if (!attributes.menu.empty()) {
        creation.menu = win32::loadMenu(attributes.menu);
        if (!creation.menu)
            return false;
    }
    return true;
}

// Brings a new control to the state its object describes. It reads the handle and the scale from
// the native state, so both must be stored before the call.
void setUpControl(Control& control) {
    HWND handle = handleOf(control);
    // At 96 DPI the scale has no font of its own, and the control keeps the System font.
    if (!WindowAccess::native(control)->scale.atDesign())
        win32::setFont(handle, WindowAccess::native(control)->scale, false);
    if (control.hasAccessibleName())
        win32::giveAccessibleName(handle, cp1252::toWide(control.accessibleName()));
    if (control.kind() == ControlKind::Edit)
        win32::sendMessage(handle, EM_LIMITTEXT, static_cast<Edit&>(control).textLimit(), 0);
    if (control.kind() == ControlKind::CheckBox) {
        // Read from the field, because checked() would ask the control, which exists by now but
        // has not been given its mark yet.
        bool checked = WindowAccess::checkedField(static_cast<CheckBox&>(control));
        win32::sendMessage(handle, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

// Runs the set-up hook; false if a child could not be created.
bool runSetUp(Window& window) {
    DispatchState& state = dispatchState(window);
    // Cleared first, so that a failure in an earlier attempt does not count. Each window has its
    // own flag, and the set-up of a child leaves its parent's alone.
    state.childCreationFailed = false;
    {
        DispatchScope scope(window, false);
        WindowAccess::setUpHook(window);
    }
    return !state.childCreationFailed;
}

} // namespace

namespace win32 {

HWND handleOf(const Window& window) {
    return WindowAccess::native(window)->handle;
}

void forgetControlHandles(Window& window) {
    // Only controls are forgotten; another window among the children keeps its handle.
    for (Window* child : WindowAccess::children(window)) {
        if (dynamic_cast<Control*>(child))
            WindowAccess::native(*child)->handle = nullptr;
    }
}

} // namespace win32

DispatchState& dispatchState(Window& window) {
    return WindowAccess::native(window)->dispatch;
}

// Creates the window with its controls, or returns true at once if it exists. On false no handle
// is left behind.
bool createNative(Window& window) {
    if (window.exists())
        return true;
    Window* parent = WindowAccess::parent(window);
    HWND parentHandle = parent ? handleOf(*parent) : nullptr;
    // A control or an owned window can only be created once its parent has a handle.
    if (parent && !parentHandle)
        return false;
    Creation creation;
    if (!prepareCreation(window, creation))
        return false;
    auto* control = dynamic_cast<Control*>(&window);
    win32::ScreenScale& scale = WindowAccess::native(window)->scale;
    // A control takes its parent's scale, so that both are laid out alike; a top-level window
    // starts at the system's. As `scale` is a reference, this also stores it for setUpControl and
    // for later drawing.
    scale = parent && control ? WindowAccess::native(*parent)->scale : win32::systemScale();
    const win32::Placement p =
        win32::placement(window.attributes(), !control, scale, creation.style, creation.menu);
    HWND handle =
        win32::createWindow({creation.className, WindowAccess::title(window), creation.style, p.x,
                             p.y, p.width, p.height, parentHandle, creation.menu, &window});
    if (!handle) {
        // A menu belongs to its window only once that exists, and DestroyWindow then frees it too.
        // Without a window it has to be freed here.
        if (!control && creation.menu)
            DestroyMenu(creation.menu);
        return false;
    }
    if (control) {
        // Has to come before setUpControl, which looks the handle up again.
        WindowAccess::native(window)->handle = handle;
        setUpControl(*control);
    }
    // One child that could not be created fails the whole window, and the children already made go
    // with it.
    if (!runSetUp(window)) {
        destroyNative(window);
        return false;
    }
    if (!control) {
        win32::fitScrollBars(window, p.cut);
        // The focus is shown from the start, not only once the keyboard has been used.
        win32::sendMessage(handle, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        // A window created visible was activated before its controls existed.
        if (GetActiveWindow() == handle)
            win32::restoreFocus(window);
    }
    return true;
}

// Destroys the window if it has a handle, so a second call does nothing.
void destroyNative(Window& window) {
    HWND handle = handleOf(window);
    if (!handle)
        return;
    DestroyWindow(handle);
    // DestroyWindow destroys the child windows as well, so the handles of the controls are cleared
    // along with the window's own.
    WindowAccess::native(window)->handle = nullptr;
    win32::forgetControlHandles(window);
    // What an owned window covered of its owner is painted again; Wine does not always do it.
    Window* owner = WindowAccess::parent(window);
    // The owner's handle is tested because InvalidateRect takes a null handle to mean every window
    // on the screen.
    if (owner && !dynamic_cast<Control*>(&window) && handleOf(*owner))
        InvalidateRect(handleOf(*owner), nullptr, TRUE);
}

bool Window::exists() const {
    return native_->handle != nullptr;
}

// Setting a caption costs a redraw of the title bar (under Wine about a millisecond, as the
// X11 title is set too); a caption that the window shows already is left as it is.
void Window::setCaption(const std::string& caption) {
    // Without a window the text waits in title_, from which createNative takes it. Afterwards the
    // window itself holds the caption, and title_ is not updated here.
    if (!native_->handle) {
        title_ = caption;
        return;
    }
    // A drawn text's object compared its name already, and draws nothing: its text is set
    // without the static's own repaint that setting a window text runs.
    if (dynamic_cast<AccessibleText*>(this)) {
        if (win32::ansiFunctions())
            DefWindowProcA(native_->handle, WM_SETTEXT, 0,
                           reinterpret_cast<LPARAM>(caption.c_str()));
        else
            DefWindowProcW(native_->handle, WM_SETTEXT, 0,
                           reinterpret_cast<LPARAM>(cp1252::toWide(caption).c_str()));
        return;
    }
    // Both sides are compared as UTF-16, since the window gives its text in that form.
    if (win32::windowText(native_->handle) != cp1252::toWide(caption))
        win32::setWindowText(native_->handle, caption);
}

std::string Window::caption() const {
    if (!native_->handle)
        return title_;
    return cp1252::fromWide(win32::windowText(native_->handle));
}

void Window::setEnabled(bool enabled) {
    if (!native_->handle)
        return;
    // user32 leaves the focus on a control that is disabled, where the keyboard would reach
    // nothing, so disabling a control takes its own path. Enabling, and any change to a top-level
    // window, goes straight to EnableWindow.
    if (auto* control = dynamic_cast<Control*>(this); control && !enabled)
        win32::disableControl(*control);
    else
        EnableWindow(native_->handle, enabled ? TRUE : FALSE);
}

bool Window::enabled() const {
    return native_->handle && IsWindowEnabled(native_->handle);
}

bool Window::setTimer(int id, unsigned periodMs) {
    // With a null handle SetTimer would ignore the id and start a timer that belongs to no window.
    if (!native_->handle)
        return false;
    return SetTimer(native_->handle, static_cast<UINT_PTR>(id), periodMs, nullptr) != 0;
}

void Window::killTimer(int id) {
    if (native_->handle)
        KillTimer(native_->handle, static_cast<UINT_PTR>(id));
}

void Window::setMenuItemChecked(int commandId, bool checked) {
    if (HMENU menu = native_->handle ? GetMenu(native_->handle) : nullptr)
        CheckMenuItem(menu, static_cast<UINT>(commandId),
                      MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

// The menu itself holds the check mark; an item it lacks has a state of all bits set.
bool Window::menuItemChecked(int commandId) const {
    HMENU menu = native_->handle ? GetMenu(native_->handle) : nullptr;
    if (!menu)
        return false;
    const UINT state = GetMenuState(menu, static_cast<UINT>(commandId), MF_BYCOMMAND);
    return state != static_cast<UINT>(-1) && (state & MF_CHECKED) != 0;
}

// Draws at once, outside a paint message. What is drawn lasts only until the area is next painted,
// so the window's painting has to produce it too. `context` is used only during the call.
void Window::drawNowWith(void (*draw)(void*, Surface&), void* context) {
    if (!native_->handle)
        return;
    win32::ClientDc client(native_->handle);
    if (!client.dc())
        return;
    win32::DcSurface surface(client.dc(), native_->scale, native_->scrolled);
    draw(context, surface);
}

void Window::invalidate() {
    // A null handle would make InvalidateRect redraw every window on the screen.
    if (native_->handle)
        InvalidateRect(native_->handle, nullptr, TRUE);
}

// The area is given at 96 DPI: it is scaled and scrolled as the surfaces draw it.
void Window::invalidate(const Rect& area) {
    if (!native_->handle)
        return;
    const auto& scale = native_->scale;
    const POINT scrolled = native_->scrolled;
    RECT rect{scale.toScreen(area.x) - scrolled.x, scale.toScreen(area.y) - scrolled.y,
              scale.toScreen(area.x + area.width) - scrolled.x,
              scale.toScreen(area.y + area.height) - scrolled.y};
    InvalidateRect(native_->handle, &rect, TRUE);
}

void Window::show(ShowMode mode) {
    // Indexed by the value of ShowMode, so the order here must follow that enumeration: value 2
    // gives SW_SHOWMAXIMIZED.
    static constexpr int commands[] = {SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED,
                                       SW_SHOWNOACTIVATE, SW_HIDE};
    if (native_->handle)
        ShowWindow(native_->handle, commands[static_cast<int>(mode)]);
}

void Control::setFocus() {
    // Does nothing for a control without a parent or not created yet.
    if (Window* window = WindowAccess::parent(*this); window && handleOf(*this))
        win32::giveFocus(*window, *this);
}

void Control::setAccessibleName(std::string name) {
    // Stored in either case: if there is no handle yet, setUpControl passes the name on at
    // creation.
    accessibleName_ = std::move(name);
    if (HWND handle = handleOf(*this))
        win32::giveAccessibleName(handle, cp1252::toWide(accessibleName()));
}

bool Control::hasFocus() const {
    // The handle is tested first because GetFocus returns null when no window of this thread has
    // the focus, which would match a control not yet created.
    return handleOf(*this) && GetFocus() == handleOf(*this);
}

bool CheckBox::checked() const {
    // An automatic check box changes its mark itself on a click, so while it exists the control is
    // asked and checked_ may be out of date.
    if (HWND handle = win32::handleOf(*this))
        return win32::sendMessage(handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
    return checked_;
}

void CheckBox::setChecked(bool checked) {
    // The field is set even when the control exists, so the last value set here is what checked()
    // returns without a handle.
    checked_ = checked;
    if (HWND handle = win32::handleOf(*this))
        win32::sendMessage(handle, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

} // namespace toolkit
