#pragma once

// The backends' door to the toolkit's objects: private state, hooks and the shared rules of
// ownership and delayed destruction. Not for program code.

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/surface.h"
#include "toolkit/window.h"

#include <memory>
#include <string>
#include <vector>

namespace toolkit {

// Dispatch bookkeeping that both backends keep in their NativeWindow.
struct DispatchState {
    int paintDepth = 0; // paint hooks of this window running
    bool destroyPending = false;
    bool isMainWindow = false;
    bool childCreationFailed = false; // set by createChildren
};

// --- supplied by each backend ---
DispatchState& dispatchState(Window& window);
// Registers the class (window-class hook), creates the window and runs its set-up hook.
bool createNative(Window& window);
// Destroys the window on screen; does nothing if it does not exist.
void destroyNative(Window& window);
// Runs the message loop until the main window is destroyed; returns the exit code.
int runMessageLoop(Application& application);

struct WindowAccess {
    static Window* parent(const Window& w) { return w.parent_; }
    static const std::string& title(const Window& w) { return w.title_; }
    static std::vector<Window*>& children(Window& w) { return w.children_; }
    static std::unique_ptr<NativeWindow>& native(Window& w) { return w.native_; }
    static const std::unique_ptr<NativeWindow>& native(const Window& w) { return w.native_; }
    static std::vector<std::unique_ptr<Window>>& held(Window& w) { return w.heldWindows_; }
    static void detachFromParent(Window& w) { w.parent_ = nullptr; }
    static void setTitle(Window& w, const std::string& title) { w.title_ = title; }

    static void windowClassHook(Window& w, WindowClass& c) { w.windowClassHook(c); }
    static void setUpHook(Window& w) { w.setUpHook(); }
    static void paintHook(Window& w, Surface& s) { w.paintHook(s); }
    static void onCommand(Window& w, int id) { w.onCommand(id); }
    static void onTimer(Window& w, int id) { w.onTimer(id); }
    static bool onKey(Window& w, int key) { return w.onKey(key); }
    static void onCloseRequest(Window& w) { w.onCloseRequest(); }
    static void onEscape(Window& w) { w.onEscape(); }
    static Window* windowForClick(Window& w) { return w.windowForClick(); }
    static bool controlHook(Control& c, Notification n) { return c.notificationHook(n); }
    static void onControl(Window& w, int id, Notification n) { w.onControl(id, n); }
    static bool& checkedField(CheckBox& box) { return box.checked_; }
    static bool checkedField(const CheckBox& box) { return box.checked_; }

    static std::unique_ptr<Window>& mainWindowSlot(Application& a) { return a.mainWindow_; }
    static std::unique_ptr<NativeApplication>& native(Application& a) { return a.native_; }
};

// --- shared rules, in window_common.cpp ---

// The control among `parent`'s children with this identifier, or nullptr.
Control* findControl(Window& parent, int controlId);
// Creates every auto-created child; false if one could not be created.
bool createChildren(Window& parent);
// Hands a control notification to the control, then to its parent.
void notifyControl(Window& parent, int controlId, Notification notification);
// Registration with the parent, called by Window's constructor and destructor.
void registerWithParent(Window& window);
void unregisterFromParent(Window& window);
// Frees the owned windows held for `owner`, then destroys it on screen.
void destroyWithOwned(Window& window);
// The toolkit's report of a window that could not be made, owned by `owner` if it exists.
void showCreationFailure(Window* owner, const std::string& title);
// Frees the window if the toolkit holds it, otherwise destroys it on screen.
void closeNow(Window& window);
// Called by Window's destructor: held windows freed, registered children let go, then the
// window destroyed on screen.
void tearDown(Window& window);

// The running application, if any (set while an Application object exists).
Application* currentApplication();
void setCurrentApplication(Application* application);

// Counts a running handler of `window`. A close asked for while any handler runs takes effect
// when the outermost handler has returned; a destroy asked for in the paint hook when the
// paint handling has returned.
class DispatchScope {
public:
    DispatchScope(Window& window, bool paint);
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;

private:
    Window& window_;
    bool paint_;
};

} // namespace toolkit
