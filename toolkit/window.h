#pragma once

#include "toolkit/style.h"
#include "toolkit/surface.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace toolkit {

struct NativeWindow; // the backend's state of a window
struct WindowAccess; // the backend's door to a window's hooks

// The command identifiers kept for Enter and Escape; no menu or accelerator command uses them.
inline constexpr int enterCommandId = 1;
inline constexpr int escapeCommandId = 2;

// A window object. Constructed with a parent (or none) and a Windows-1252 title; its attributes
// can be changed until it is created. A window with a parent is registered with it: controls
// are its children, other windows are owned top-level windows that stay in front of it.
//
// Lifetime: a window object belongs to whoever constructed it (typically controls are fields of
// their parent), unless it was handed to the toolkit: the main window (Application) and windows
// passed to makeAppear belong to the toolkit; those made to appear are freed when closed, or
// when their owner's object is freed. Destroying a window destroys its children and owned
// windows with it.
class Window {
public:
    Window(Window* parent, std::string title);
    virtual ~Window(); // destroys the window on screen if it still exists
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    WindowAttributes& attributes() { return attributes_; }
    const WindowAttributes& attributes() const { return attributes_; }
    // Not created with its parent; made to appear later by makeAppear.
    void disableAutoCreate() { autoCreate_ = false; }
    bool autoCreate() const { return autoCreate_; }
    Window* parent() const { return parent_; }
    // The top-level windows this window owns that exist now (not its controls), oldest first.
    std::vector<Window*> ownedWindows() const;
    // True from creation until the window is destroyed.
    bool exists() const;

    void setCaption(const std::string& caption);
    std::string caption() const;
    // Switching off a control that has the focus passes the focus to the next control by Tab,
    // or to its top-level window when no other control takes it.
    void setEnabled(bool enabled);
    bool enabled() const;

    // A timer message to onTimer(id) every periodMs milliseconds; false if the platform refused.
    bool setTimer(int id, unsigned periodMs);
    void killTimer(int id);
    // Shows the menu bar's item `commandId` checked or not.
    void setMenuItemChecked(int commandId, bool checked);
    // Whether the menu bar shows the item `commandId` checked.
    bool menuItemChecked(int commandId) const;

    // Draws at once, outside a repaint, on a surface taken for the call and given back after it.
    template <class Draw> void drawNow(Draw&& draw) {
        using D = std::remove_reference_t<Draw>;
        drawNowWith([](void* d, Surface& s) { (*static_cast<D*>(d))(s); },
                    const_cast<void*>(static_cast<const void*>(&draw)));
    }
    // Asks the platform for a repaint of the whole client area.
    void invalidate();
    // Asks for a repaint of that part of the client area only: the controls outside it are
    // not drawn again.
    void invalidate(const Rect& area);

    void show(ShowMode mode);
    void showWithoutActivating() { show(ShowMode::NoActivate); }

    // Destroys the window with its children and owned windows and frees the object if the
    // toolkit holds it (the main window's object too, and the message loop then ends).
    // Called from one of the window's own handlers, it takes effect when the handler returns.
    void close();
    // Destroys the window with its children and owned windows; the object lives on. Allowed in
    // the paint hook: the destruction then waits until the paint handling has returned.
    void destroy();

protected:
    // Runs before the window is created; fills in its class attributes. Derived hooks call
    // this first.
    virtual void windowClassHook(WindowClass& windowClass);
    // Runs once the window exists, before it is first shown; this default creates the
    // auto-created children. Derived hooks call this first.
    virtual void setUpHook();
    // Runs whenever the platform asks for the client area to be redrawn.
    virtual void paintHook(Surface& surface);
    // Runs for a menu or accelerator command (never enterCommandId or escapeCommandId).
    virtual void onCommand(int commandId);
    // Runs for a notification of the child control `controlId`, after the control's own hook.
    virtual void onControl(int controlId, Notification notification);
    // Runs for each timer message of timer `timerId`.
    virtual void onTimer(int timerId);
    // Runs when the user asks to close the window (Close in its system menu, Alt+F4); this
    // default closes it.
    virtual void onCloseRequest();
    // Runs when the user presses Escape in this window; this default does nothing.
    virtual void onEscape();
    // Runs when the user clicks into this top-level window's client area; returns another of
    // the program's windows to be made the active one instead, with the keyboard, or nullptr
    // (this default) to let the click activate this window as usual.
    virtual Window* windowForClick();
    // Runs for a key pressed while this top-level window or one of its controls has the focus,
    // before the accelerator table and the keyboard rules (Tab, Enter, Escape, ...); returns
    // whether the window used the key (this default: no).
    virtual bool onKey(int virtualKey);

private:
    friend struct WindowAccess;
    void drawNowWith(void (*draw)(void*, Surface&), void* context);

    Window* parent_;
    std::string title_;
    WindowAttributes attributes_;
    bool autoCreate_ = true;
    std::vector<Window*> children_;                    // registered children, in order
    std::vector<std::unique_ptr<Window>> heldWindows_; // owned windows handed to makeAppear
    std::unique_ptr<NativeWindow> native_;
};

// Creates and shows a not-auto-created window, handing the object to the toolkit (it must have
// a parent, which then holds it). On failure the toolkit reports it in a message box, frees
// the object and returns nullptr.
Window* makeAppearWindow(std::unique_ptr<Window> window);

template <class W> W* makeAppear(std::unique_ptr<W> window) {
    return static_cast<W*>(makeAppearWindow(std::move(window)));
}

} // namespace toolkit
