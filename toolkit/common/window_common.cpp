#include "toolkit/common/window_access.h"
#include "toolkit/message_box.h"

#include <algorithm>
#include <cassert>

namespace toolkit {

namespace {

int dispatchDepth = 0;
bool runningPendingCloses = false;
// Raw pointers in order of request. tearDown strikes a window out before it dies, otherwise
// runPendingCloses would use a dead object.
std::vector<Window*> pendingCloses;
Application* runningApplication = nullptr;

// Windows without a parent handed to makeAppear.
std::vector<std::unique_ptr<Window>>& unparentedWindows() {
    static std::vector<std::unique_ptr<Window>> windows;
    return windows;
}

std::vector<std::unique_ptr<Window>>& holderOf(Window& window) {
    Window* owner = WindowAccess::parent(window);
    return owner ? WindowAccess::held(*owner) : unparentedWindows();
}

// Takes the object out of whatever holds it; empty if the toolkit does not hold it.
std::unique_ptr<Window> releaseHeld(Window& window) {
    Application* application = currentApplication();
    // instanceHook keeps the main window in this slot and not in a list, so the slot is looked at
    // first; moving from it leaves it null.
    if (application && WindowAccess::mainWindowSlot(*application).get() == &window)
        return std::move(WindowAccess::mainWindowSlot(*application));
    auto& holder = holderOf(window);
    auto it = std::find_if(holder.begin(), holder.end(),
                           [&](const std::unique_ptr<Window>& w) { return w.get() == &window; });
    if (it == holder.end())
        return nullptr;
    // Moved out before the erase, so the window is deleted by the caller, once the list is whole
    // again.
    std::unique_ptr<Window> released = std::move(*it);
    holder.erase(it);
    return released;
}

void runPendingCloses() {
    // A close may dispatch messages whose scope also ends at depth zero. The nested call returns
    // here, and the loop already running takes whatever was added.
    if (runningPendingCloses)
        return;
    runningPendingCloses = true;
    while (!pendingCloses.empty()) {
        Window* window = pendingCloses.front();
        // Removed before closing, because tearDown changes this same vector; the loop reads the
        // front afresh each time and keeps no iterator.
        pendingCloses.erase(pendingCloses.begin());
        closeNow(*window);
    }
    runningPendingCloses = false;
}

} // namespace

Application* currentApplication() {
    return runningApplication;
}
void setCurrentApplication(Application* application) {
    runningApplication = application;
}

void Window::windowClassHook(WindowClass&) {}
void Window::setUpHook() {
    createChildren(*this);
}
void Window::paintHook(Surface&) {}
void Window::onCommand(int) {}
void Window::onControl(int, Notification) {}
void Window::onTimer(int) {}
bool Window::onKey(int) {
    return false;
}
void Window::onCloseRequest() {
    close();
}
void Window::onEscape() {}
Window* Window::windowForClick() {
    return nullptr;
}

void Window::close() {
    if (dispatchDepth > 0) {
        // Handlers further up the stack may still use the window, so it stays alive until they
        // return. Two calls in one handler leave one entry.
        if (std::find(pendingCloses.begin(), pendingCloses.end(), this) == pendingCloses.end())
            pendingCloses.push_back(this);
        return;
    }
    closeNow(*this);
}

void Window::destroy() {
    DispatchState& state = dispatchState(*this);
    // Only a paint of this very window delays the call; the DispatchScope destructor makes up for
    // it.
    if (state.paintDepth > 0) {
        state.destroyPending = true;
        return;
    }
    destroyWithOwned(*this);
}

void closeNow(Window& window) {
    std::unique_ptr<Window> held = releaseHeld(window);
    // A held window dies with the local pointer at the end of this function. One the toolkit does
    // not hold belongs to someone else, so the object stays.
    if (!held)
        destroyWithOwned(window);
}

void showCreationFailure(Window* owner, const std::string& title) {
    std::string text = "Das Fenster \"" + title + "\" konnte nicht angelegt werden.";
    if (owner && owner->exists())
        messageBox(*owner, text, "Fehler");
    else
        stopMessageBox(text);
}

std::vector<Window*> Window::ownedWindows() const {
    std::vector<Window*> owned;
    for (Window* child : children_)
        if (!dynamic_cast<Control*>(child) && child->exists())
            owned.push_back(child);
    return owned;
}

Control* findControl(Window& parent, int controlId) {
    for (Window* child : WindowAccess::children(parent)) {
        auto* control = dynamic_cast<Control*>(child);
        if (control && control->id() == controlId)
            return control;
    }
    return nullptr;
}

bool createChildren(Window& parent) {
    // A copy: a child's set-up may register further children of its own.
    std::vector<Window*> children = WindowAccess::children(parent);
    for (Window* child : children) {
        // Windows that opted out or already exist are passed over, so a second call creates only
        // what is absent. The first failure stops the loop and is noted in the parent's state.
        if (child->autoCreate() && !child->exists() && !createNative(*child)) {
            dispatchState(parent).childCreationFailed = true;
            return false;
        }
    }
    return true;
}

void notifyControl(Window& parent, int controlId, Notification notification) {
    Control* control = findControl(parent, controlId);
    // A hook that returns true keeps the notification from the parent. An identifier without a
    // control still reaches the parent.
    if (control && WindowAccess::controlHook(*control, notification))
        return;
    WindowAccess::onControl(parent, controlId, notification);
}

void registerWithParent(Window& window) {
    if (Window* parent = WindowAccess::parent(window))
        WindowAccess::children(*parent).push_back(&window);
}

void unregisterFromParent(Window& window) {
    Window* parent = WindowAccess::parent(window);
    if (!parent)
        return;
    auto& children = WindowAccess::children(*parent);
    children.erase(std::remove(children.begin(), children.end(), &window), children.end());
    WindowAccess::detachFromParent(window);
}

void destroyWithOwned(Window& window) {
    // Emptied through a local, so a held window's destructor that looks into this list finds it
    // empty and not half cleared. Held windows go before their owner's native window.
    auto held = std::move(WindowAccess::held(window));
    held.clear();
    destroyNative(window);
}

void tearDown(Window& window) {
    pendingCloses.erase(std::remove(pendingCloses.begin(), pendingCloses.end(), &window),
                        pendingCloses.end());
    destroyWithOwned(window);
    // Children that outlive this window lose their parent, so their own unregisterFromParent
    // returns early.
    for (Window* child : std::vector<Window*>(WindowAccess::children(window)))
        WindowAccess::detachFromParent(*child);
    WindowAccess::children(window).clear();
    unregisterFromParent(window);
}

DispatchScope::DispatchScope(Window& window, bool paint) : window_(window), paint_(paint) {
    ++dispatchDepth;
    if (paint_)
        ++dispatchState(window_).paintDepth;
}

DispatchScope::~DispatchScope() {
    // The paint part comes first because runPendingCloses may delete window_. With nested paints
    // the depth goes from 2 to 1 without effect, and only at 0 is the postponed destroy carried
    // out.
    if (paint_) {
        DispatchState& state = dispatchState(window_);
        if (--state.paintDepth == 0 && state.destroyPending) {
            state.destroyPending = false;
            destroyWithOwned(window_);
        }
    }
    if (--dispatchDepth == 0)
        runPendingCloses();
}

Window* makeAppearWindow(std::unique_ptr<Window> window) {
    assert(window);
    Window* raw = window.get();
    Window* owner = WindowAccess::parent(*raw);
    auto& holder = holderOf(*raw);
    holder.push_back(std::move(window));
    if (!createNative(*raw)) {
        showCreationFailure(owner, WindowAccess::title(*raw));
        // Dropping the returned pointer deletes the window, so raw is dead from here on; owner and
        // title were read before.
        releaseHeld(*raw);
        return nullptr;
    }
    raw->show(ShowMode::Normal);
    return raw;
}

void Application::instanceHook() {
    mainWindow_ = mainWindowHook();
    if (mainWindow_ && createNative(*mainWindow_)) {
        dispatchState(*mainWindow_).isMainWindow = true;
        mainWindow_->show(startShowMode());
        return;
    }
    // Read before the reset frees the window. A hook that returned no window takes the same path
    // with an empty title.
    std::string title = mainWindow_ ? WindowAccess::title(*mainWindow_) : std::string();
    mainWindow_.reset();
    mainWindowFailed_ = true;
    showCreationFailure(nullptr, title);
}

int Application::run() {
    instanceHook();
    if (mainWindowFailed_ || !mainWindow_)
        return 1;
    int exitCode = runMessageLoop(*this);
    mainWindow_.reset();
    return exitCode;
}

} // namespace toolkit
