#include "toolkit/headless/native.h"
#include "toolkit/headless/system_font.h"

#include <algorithm>
#include <deque>
#include <set>

namespace toolkit {

namespace {

struct HeadlessWorld {
    std::vector<Window*> existingWindows;
    unsigned long long now = 0;
    bool timersRefused = false;
    ShowMode startShowMode = ShowMode::Normal;
    std::map<std::string, std::vector<std::pair<int, int>>> accelerators;
    std::multiset<std::string> failingTitles;
    std::deque<std::function<void()>> events;
    std::vector<headless::MessageBoxRecord> messageBoxes;
    std::vector<BeepKind> beeps;
    std::function<void(const headless::MessageBoxRecord&)> whileMessageBoxShown;
    std::deque<Answer> questionAnswers;
    std::map<const Window*, int> flashes;
    std::string clipboard;
    bool clipboardHeld = false;
    std::function<int(std::string_view)> textMeasure;
};

HeadlessWorld& world() {
    static HeadlessWorld instance;
    return instance;
}

void showMessageBox(headless::MessageBoxRecord record) {
    // Recorded before the hook runs, so the hook already finds this box in messageBoxes(). The
    // hook gets the local copy, which stays in place if a nested box makes the list grow.
    world().messageBoxes.push_back(record);
    if (world().whileMessageBoxShown)
        world().whileMessageBoxShown(record);
}

// The platform raises shorter periods to its minimum, as Win32 does.
unsigned effectivePeriod(unsigned periodMs) {
    return periodMs < 10 ? 10 : periodMs;
}

// The active timer due first, no later than `limit`.
std::pair<Window*, int> nextDueTimer(unsigned long long limit) {
    std::pair<Window*, int> next{nullptr, 0};
    // One past the limit lets the strict comparison accept a timer due exactly at the limit: with
    // limit 100, a timer due at 100 passes and one due at 101 does not. On a tie the window
    // created first wins, then the lower timer identifier.
    unsigned long long nextDue = limit + 1;
    for (Window* window : world().existingWindows) {
        for (const auto& [id, timer] : headless::nativeOf(*window).timers) {
            if (timer.dueAt < nextDue) {
                nextDue = timer.dueAt;
                next = {window, id};
            }
        }
    }
    return next;
}

} // namespace

void messageBox(const Window& owner, std::string_view text, std::string_view caption) {
    showMessageBox(
        {&owner, std::string(text), std::string(caption), headless::MessageBoxKind::Owned});
}

Answer askYesNoCancel(const Window& owner, std::string_view text, std::string_view caption) {
    showMessageBox(
        {&owner, std::string(text), std::string(caption), headless::MessageBoxKind::Question});
    if (world().questionAnswers.empty())
        return Answer::Cancel;
    Answer answer = world().questionAnswers.front();
    world().questionAnswers.pop_front();
    return answer;
}

void beep(BeepKind kind) {
    world().beeps.push_back(kind);
}

void stopMessageBox(std::string_view text) {
    showMessageBox({nullptr, std::string(text), "", headless::MessageBoxKind::SystemModalStop});
}

void flashWindow(const Window& window) {
    ++world().flashes[&window];
}

bool copyTextToClipboard(const Window&, std::string_view text) {
    // A refused copy leaves the earlier clipboard text in place.
    if (world().clipboardHeld)
        return false;
    world().clipboard = std::string(text);
    return true;
}

void exitProgram(int exitCode) {
    // Throwing keeps the test process alive while still making sure that the code after the call
    // does not run.
    throw headless::ProgramExit{exitCode};
}

namespace headless {

std::vector<Window*>& existingWindows() {
    return world().existingWindows;
}
unsigned long long& now() {
    return world().now;
}
bool timersRefused() {
    return world().timersRefused;
}
ShowMode configuredStartShowMode() {
    return world().startShowMode;
}

// The pointer leads into the stored table, and defining the same name again changes what it shows.
// loadAccelerators therefore takes a copy.
const std::vector<std::pair<int, int>>* definedAccelerators(const std::string& name) {
    auto it = world().accelerators.find(name);
    return it == world().accelerators.end() ? nullptr : &it->second;
}

bool takeCreationFailure(const std::string& title) {
    auto it = world().failingTitles.find(title);
    if (it == world().failingTitles.end())
        return false;
    // Erasing by iterator removes one entry; erasing by title would drop every failure arranged
    // for it.
    world().failingTitles.erase(it);
    return true;
}

int measuredWidth(std::string_view text) {
    return world().textMeasure ? world().textMeasure(text) : systemFontWidth(text);
}

void measureTextsWith(std::function<int(std::string_view)> measure) {
    world().textMeasure = std::move(measure);
}

bool takePostedEvent(std::function<void()>& event) {
    if (world().events.empty())
        return false;
    // The event leaves the queue before the loop runs it, so it can post further events, which
    // line up behind those already waiting.
    event = std::move(world().events.front());
    world().events.pop_front();
    return true;
}

void reset() {
    // The windows still exist after a reset, so their list is carried over; otherwise timers and
    // repaints would no longer find them.
    std::vector<Window*> windows = std::move(world().existingWindows);
    world() = HeadlessWorld{};
    world().existingWindows = std::move(windows);
}

bool exists(const Window& window) {
    return window.exists();
}
bool visible(const Window& window) {
    return nativeOf(window).visible;
}
const std::vector<ShowMode>& showRequests(const Window& w) {
    return nativeOf(w).showRequests;
}
const std::vector<std::unique_ptr<Window>>& heldWindows(Window& w) {
    return WindowAccess::held(w);
}

const std::vector<Window*>& childWindows(Window& w) {
    return WindowAccess::children(w);
}

Control* childControl(Window& w, int controlId) {
    return toolkit::findControl(w, controlId);
}

const WindowClass& windowClass(const Window& w) {
    return nativeOf(w).windowClass;
}
void failNextCreation(const std::string& title) {
    world().failingTitles.insert(title);
}
void setStartShowMode(ShowMode mode) {
    world().startShowMode = mode;
}

void closeFromSystemMenu(Window& window) {
    if (!window.exists() || !hasStyle(window.attributes().style, Style::SystemMenu))
        return;
    DispatchScope scope(window, false);
    WindowAccess::onCloseRequest(window);
}

const std::vector<TextRecord>& textRecords(const Window& w) {
    return nativeOf(w).texts;
}
const std::vector<FillRecord>& fillRecords(const Window& w) {
    return nativeOf(w).fills;
}
const std::vector<LineRecord>& lineRecords(const Window& w) {
    return nativeOf(w).lines;
}
void clearTextRecords(const Window& w) {
    nativeOf(w).texts.clear();
    nativeOf(w).fills.clear();
    nativeOf(w).lines.clear();
}
int captionsSet(const Window& w) {
    return nativeOf(w).captionsSet;
}
bool repaintRequested(const Window& w) {
    return nativeOf(w).repaintRequested;
}

// Also used for Space and for access keys, so these take the same path as the mouse. A control
// that is gone, disabled or without a parent ignores the click.
void click(Control& control) {
    Window* parent = WindowAccess::parent(control);
    if (!control.exists() || !control.enabled() || !parent)
        return;
    switch (control.kind()) {
    case ControlKind::CheckBox: {
        auto& box = static_cast<CheckBox&>(control);
        // Flipped before the notification goes out, so the handler reads the new state.
        box.setChecked(!box.checked());
        break;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
        break;
    default:
        return; // group boxes, static texts and edits send no click notification
    }
    giveFocus(control);
    DispatchScope scope(*parent, false);
    notifyControl(*parent, control.id(), Notification::Clicked);
}

// Characters are added at the end of the text, whatever is selected, and each one is a separate
// setText call. With a limit of 5, typing "xyz" after "abc" leaves "abcxy".
void typeText(Edit& edit, const std::string& text) {
    Window* parent = WindowAccess::parent(edit);
    if (!edit.exists() || !edit.enabled() || !parent)
        return;
    for (char c : text) {
        std::string current = edit.text();
        if (static_cast<int>(current.size()) >= edit.textLimit())
            return;
        edit.setText(current + c);
        // The caret ends up behind the new character, with nothing selected.
        nativeOf(edit).selection = {static_cast<int>(current.size()) + 1,
                                    static_cast<int>(current.size()) + 1};
    }
}

std::pair<int, int> selection(const Edit& edit) {
    return nativeOf(edit).selection;
}

// Delivers one tick without moving the clock or the timer's next due time.
bool fireTimer(Window& window, int id) {
    if (!window.exists() || !nativeOf(window).timers.contains(id))
        return false;
    DispatchScope scope(window, false);
    WindowAccess::onTimer(window, id);
    return true;
}

// Jumps from tick to tick and searches again after each, since a handler may start or stop timers.
// From time 0 with a period of 40 first due at 40, advancing by 100 ticks at 40 and 80, leaves the
// clock at 100 and the next tick due at 120.
void advanceTime(unsigned milliseconds) {
    unsigned long long target = world().now + milliseconds;
    for (auto [window, id] = nextDueTimer(target); window;
         std::tie(window, id) = nextDueTimer(target)) {
        HeadlessTimer& timer = nativeOf(*window).timers.at(id);
        world().now = timer.dueAt;
        // Moved on before the handler runs, because the handler may remove the timer and leave
        // this reference dangling. The minimum of 10 ms also keeps a period of 0 from repeating
        // forever at the same moment.
        timer.dueAt += effectivePeriod(timer.periodMs);
        fireTimer(*window, id);
    }
    world().now = target;
}

bool timerActive(const Window& w, int id) {
    return nativeOf(w).timers.contains(id);
}

// Gives the period as stored, without the minimum that advanceTime applies: a stored 5 reads as 5
// but ticks every 10 ms.
unsigned timerPeriod(const Window& w, int id) {
    auto it = nativeOf(w).timers.find(id);
    return it == nativeOf(w).timers.end() ? 0 : it->second.periodMs;
}

const std::vector<TimerRequest>& timerRequests(const Window& w) {
    return nativeOf(w).timerRequests;
}

void refuseTimers(bool refuse) {
    // Just sets the flag; timers already active keep ticking.
    world().timersRefused = refuse;
}

const std::vector<BeepKind>& beeps() {
    return world().beeps;
}

void chooseMenuCommand(Window& window, int commandId) {
    if (!window.exists())
        return;
    DispatchScope scope(window, false);
    WindowAccess::onCommand(window, commandId);
}

void defineAccelerators(const std::string& name, std::vector<std::pair<int, int>> entries) {
    // Replaces an earlier table of the same name. An application that has already loaded it keeps
    // its own copy.
    world().accelerators[name] = std::move(entries);
}

int flashesOf(const Window& window) {
    const auto found = world().flashes.find(&window);
    return found == world().flashes.end() ? 0 : found->second;
}

int warningSoundsPlayed() {
    return static_cast<int>(std::ranges::count(world().beeps, BeepKind::Warning));
}

const std::vector<MessageBoxRecord>& messageBoxes() {
    return world().messageBoxes;
}

void onMessageBox(std::function<void(const MessageBoxRecord&)> whileShown) {
    world().whileMessageBoxShown = std::move(whileShown);
}

void answerNextQuestion(Answer answer) {
    world().questionAnswers.push_back(answer);
}

const std::string& clipboardText() {
    return world().clipboard;
}

void holdClipboard(bool held) {
    world().clipboardHeld = held;
}

void post(std::function<void()> event) {
    world().events.push_back(std::move(event));
}

} // namespace headless

} // namespace toolkit
