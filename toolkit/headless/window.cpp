#include "toolkit/headless/native.h"

#include <algorithm>

namespace toolkit {

namespace {

class RecordingSurface : public Surface {
public:
    RecordingSurface(NativeWindow& native, bool inRepaint)
        : native_(native), inRepaint_(inRepaint) {}

    using Surface::textOut;
    void textOut(int x, int y, const char* text, int count) override {
        native_.texts.push_back(
            {x, y, std::string(text, static_cast<std::size_t>(count)), count, inRepaint_});
    }
    using Surface::textWidth;
    int textWidth(const char* text, int count) override {
        return headless::measuredWidth(std::string_view(text, static_cast<std::size_t>(count)));
    }
    // Each piece is recorded where the one before it ends by the surface's measure.
    void textOutInPieces(int x, int y, std::span<const TextSpan> pieces) override {
        for (const TextSpan& piece : pieces) {
            textOut(x, y, piece.text, piece.count);
            x += textWidth(piece.text, piece.count);
        }
    }
    void alignedTextOut(int x, int y, std::string_view text, TextAlign align) override {
        native_.texts.push_back(
            {x, y, std::string(text), static_cast<int>(text.size()), inRepaint_, align});
    }
    void fillRect(const Rect& rect, Colour colour, Hatch hatch) override {
        native_.fills.push_back({rect, colour, hatch, inRepaint_});
    }
    void line(int x1, int y1, int x2, int y2, Colour colour) override {
        native_.lines.push_back({x1, y1, x2, y2, colour, inRepaint_});
    }

private:
    NativeWindow& native_;
    // True for drawing done by repaint, false for drawing done by drawNowWith; it is stored with
    // each recorded item so the two can be told apart.
    bool inRepaint_;
};

} // namespace

namespace headless {

NativeWindow& nativeOf(const Window& window) {
    return *WindowAccess::native(window);
}

void repaint(Window& window) {
    NativeWindow& native = nativeOf(window);
    if (!native.exists)
        return;
    // Lowered before the paint hook runs, so an invalidate() made while painting stays standing
    // and asks for another repaint.
    native.repaintRequested = false;
    RecordingSurface surface(native, true);
    DispatchScope scope(window, true);
    WindowAccess::paintHook(window, surface);
}

} // namespace headless

DispatchState& dispatchState(Window& window) {
    return WindowAccess::native(window)->dispatch;
}

bool createNative(Window& window) {
    NativeWindow& native = *WindowAccess::native(window);
    if (native.exists)
        return true;
    if (headless::takeCreationFailure(WindowAccess::title(window)))
        return false;
    if (!dynamic_cast<Control*>(&window)) {
        // Reset first, so a window created a second time does not keep settings from its earlier
        // life.
        native.windowClass = WindowClass{};
        WindowAccess::windowClassHook(window, native.windowClass);
    }
    // The record is filled before the set-up hook runs: setCaption, setTimer and show called from
    // the hook check exists and would otherwise not reach the record.
    native.exists = true;
    native.visible = hasStyle(window.attributes().style, Style::Visible);
    native.repaintRequested = native.visible;
    native.caption = WindowAccess::title(window);
    headless::existingWindows().push_back(&window);
    {
        DispatchScope scope(window, false);
        // Cleared right before the hook, so that a failure left from an earlier creation does not
        // count against this one.
        native.dispatch.childCreationFailed = false;
        WindowAccess::setUpHook(window);
    }
    // Creation is all or nothing: the window and the children made so far are taken down again.
    if (native.dispatch.childCreationFailed) {
        destroyNative(window);
        return false;
    }
    return true;
}

void destroyNative(Window& window) {
    NativeWindow& native = *WindowAccess::native(window);
    if (!native.exists)
        return;
    // Cleared before the children go, so a nested call for this window returns at once and a child
    // window finds its owner gone and asks it for no repaint.
    native.exists = false;
    native.visible = false;
    native.timers.clear();
    headless::forgetFocusOf(window);
    auto& existing = headless::existingWindows();
    existing.erase(std::remove(existing.begin(), existing.end(), &window), existing.end());
    // Runs over a copy, so the loop stays valid if the list of children changes meanwhile.
    for (Window* child : std::vector<Window*>(WindowAccess::children(window)))
        destroyNative(*child);
    // What an owned window covered of its owner is painted again.
    Window* owner = WindowAccess::parent(window);
    if (owner && !dynamic_cast<Control*>(&window) && owner->exists())
        WindowAccess::native(*owner)->repaintRequested = true;
}

bool Window::exists() const {
    return native_->exists;
}

// Before creation the text goes to title_, which createNative copies into the record. Afterwards
// title_ keeps its old text, so a window destroyed and created again starts with that.
void Window::setCaption(const std::string& caption) {
    if (!native_->exists) {
        title_ = caption;
        return;
    }
    native_->caption = caption;
    ++native_->captionsSet;
    // The old selection could reach past the end of the new text.
    native_->selection = {0, 0};
    // An edit tells its parent of every change of its text, as the platform's edit does.
    auto* edit = dynamic_cast<Edit*>(this);
    // The text is not compared with the old one, so setting the same caption again also notifies.
    if (edit && parent_) {
        DispatchScope scope(*parent_, false);
        notifyControl(*parent_, edit->id(), Notification::Changed);
    }
}

std::string Window::caption() const {
    return native_->exists ? native_->caption : title_;
}

void Window::setEnabled(bool enabled) {
    if (!native_->exists)
        return;
    // The focus moves on before the control is marked as disabled.
    if (auto* control = dynamic_cast<Control*>(this); control && !enabled)
        headless::passFocusOn(*control);
    native_->enabled = enabled;
}

bool Window::enabled() const {
    return native_->exists && native_->enabled;
}

bool Window::setTimer(int id, unsigned periodMs) {
    // Noted before the check, so refused requests are on record too.
    native_->timerRequests.push_back({headless::TimerRequest::Kind::Set, id, periodMs});
    if (!native_->exists || headless::timersRefused())
        return false;
    // Setting an id again replaces its timer and starts the wait anew. The period is stored as
    // asked, but the first due time is at least 10 ms ahead: at time 100, a period of 3 gives 110.
    native_->timers[id] = HeadlessTimer{periodMs, headless::now() + std::max(periodMs, 10u)};
    return true;
}

void Window::killTimer(int id) {
    native_->timerRequests.push_back({headless::TimerRequest::Kind::Kill, id, 0});
    native_->timers.erase(id);
}

void Window::setMenuItemChecked(int commandId, bool checked) {
    native_->checkedMenuItems[commandId] = checked;
}

bool Window::menuItemChecked(int commandId) const {
    auto item = native_->checkedMenuItems.find(commandId);
    return item != native_->checkedMenuItems.end() && item->second;
}

void Window::drawNowWith(void (*draw)(void*, Surface&), void* context) {
    if (!native_->exists)
        return;
    RecordingSurface surface(*native_, false);
    draw(context, surface);
}

void Window::invalidate() {
    if (native_->exists)
        native_->repaintRequested = true;
}

// The recording surface draws everything again whatever the area.
void Window::invalidate(const Rect&) {
    invalidate();
}

void Window::show(ShowMode mode) {
    if (!native_->exists)
        return;
    native_->showRequests.push_back(mode);
    native_->visible = mode != ShowMode::Hidden;
    // Hiding also withdraws a repaint that was still pending; any other mode asks for one.
    native_->repaintRequested = native_->visible;
    if (!dynamic_cast<Control*>(this) && (mode == ShowMode::Normal || mode == ShowMode::Maximized))
        headless::activate(*this);
}

void Control::setFocus() {
    headless::giveFocus(*this);
}

void Control::setAccessibleName(std::string name) {
    accessibleName_ = std::move(name);
}

bool Control::hasFocus() const {
    return headless::focusedWindow() == this;
}

bool CheckBox::checked() const {
    return checked_;
}

void CheckBox::setChecked(bool checked) {
    checked_ = checked;
}

} // namespace toolkit
