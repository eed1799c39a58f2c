#pragma once

// Test-facing door of the headless backend: drive windows as a user and the platform would, and
// inspect what the program asked of the platform.

#include "toolkit/toolkit.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace toolkit::headless {

// One textOut call: position, the text as passed (count characters of it) and the count.
struct TextRecord {
    int x = 0;
    int y = 0;
    std::string text;
    int count = 0;
    bool inRepaint = false;            // false: drawn at once on a surface taken for the moment
    TextAlign align = TextAlign::Left; // where x is: at the text's left end, middle, right end
    bool operator==(const TextRecord&) const = default;
};

// One fillRect call.
struct FillRecord {
    Rect rect;
    Colour colour;
    Hatch hatch = Hatch::None;
    bool inRepaint = false;
    bool operator==(const FillRecord&) const = default;
};

// One line call, from (x1, y1) up to (x2, y2).
struct LineRecord {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    Colour colour;
    bool inRepaint = false;
    bool operator==(const LineRecord&) const = default;
};

struct TimerRequest {
    enum class Kind { Set, Kill };
    Kind kind = Kind::Set;
    int id = 0;
    unsigned periodMs = 0; // 0 for Kill
    bool operator==(const TimerRequest&) const = default;
};

enum class MessageBoxKind { Owned, SystemModalStop, Question };

struct MessageBoxRecord {
    const Window* owner = nullptr; // nullptr for the system-modal stop box
    std::string text;
    std::string caption; // empty for the platform's default caption
    MessageBoxKind kind = MessageBoxKind::Owned;
    bool operator==(const MessageBoxRecord&) const = default;
};

// Thrown by exitProgram: the program ended with this code.
struct ProgramExit {
    int exitCode;
};

// Virtual-key codes and modifiers for pressKey and defineAccelerators.
using namespace toolkit::keys;

// Forgets all recorded state, defined resources, posted events and arranged answers.
void reset();

// --- windows ---
bool exists(const Window& window);
bool visible(const Window& window);
// Show requests in order (the start show mode, NoActivate, ...).
const std::vector<ShowMode>& showRequests(const Window& window);
// The window class its window-class hook produced (empty defaults before creation).
const WindowClass& windowClass(const Window& window);
// The next window created with this title fails to be created.
void failNextCreation(const std::string& title);
// How many captions (for a drawn text: names) were set while the window existed.
int captionsSet(const Window& window);
// The user closes the window from its system menu or its close box; a window without a system
// menu has neither, and nothing happens.
void closeFromSystemMenu(Window& window);
void setStartShowMode(ShowMode mode);
// The windows that `window` keeps open (shown with makeAppear), in the order they were opened.
const std::vector<std::unique_ptr<Window>>& heldWindows(Window& window);
// The window's child windows (its controls), in the order they were made.
const std::vector<Window*>& childWindows(Window& window);
// The control among the window's children with this identifier, or nullptr.
Control* childControl(Window& window, int controlId);

// --- drawing ---
// The surfaces measure texts with `measure` (width in pixels of a Windows-1252 text) in place of
// the platform's System font, until reset: a font of other proportions.
void measureTextsWith(std::function<int(std::string_view)> measure);
const std::vector<TextRecord>& textRecords(const Window& window);
const std::vector<FillRecord>& fillRecords(const Window& window);
const std::vector<LineRecord>& lineRecords(const Window& window);
// Forgets what was drawn: texts, fills and lines.
void clearTextRecords(const Window& window);
// The platform asks for a repaint: the paint hook runs on a recording surface.
void repaint(Window& window);
// Whether the platform would send a repaint: the window was shown or invalidated, or an owned
// window in front of it disappeared. Application::run's loop carries these out when idle.
bool repaintRequested(const Window& window);

// --- controls ---
// The user clicks the control: a push button or check box takes the focus, an auto check box
// flips, then the notification goes out.
void click(Control& control);
// The edit's selected characters, from and to (equal: only the caret).
std::pair<int, int> selection(const Edit& edit);
// The user types text into the edit; characters beyond its limit are refused.
void typeText(Edit& edit, const std::string& text);

// --- timers ---
// One timer message if the window has an active timer `id`; returns whether it did.
bool fireTimer(Window& window, int id);
// Lets time pass: every active timer ticks once per elapsed period, in order of time.
void advanceTime(unsigned milliseconds);
bool timerActive(const Window& window, int id);
unsigned timerPeriod(const Window& window, int id); // 0 when not active
const std::vector<TimerRequest>& timerRequests(const Window& window);
// From now on the platform refuses (or grants again) timer requests.
void refuseTimers(bool refuse);

// --- sounds ---
// Every sound played since the program began, in order.
const std::vector<BeepKind>& beeps();

// --- menu and keys ---
// The user picks a menu item: the command goes to the window's command handler.
void chooseMenuCommand(Window& window, int commandId);
// Resource contents for loadAccelerators: virtual key -> command.
void defineAccelerators(const std::string& name, std::vector<std::pair<int, int>> entries);
// A key pressed (with a modifier held down) with `active` made the active window. It goes
// to the window's key hook (unless Alt is held down), then through the running application's
// accelerator table, then the window's keyboard rules: Tab and Shift+Tab, the arrow keys,
// Space, Enter, Escape, Alt+F4. Returns whether any of them took it.
bool pressKey(Window& active, int virtualKey, KeyModifier modifier = KeyModifier::None);
// The user brings the window to the front: it becomes the active window, and the focus goes
// back to its control that had it last (at first to its first control by Tab).
void activate(Window& window);
// The active top-level window, and the window that has the keyboard focus; nullptr if none.
Window* activeWindow();
Window* focusedWindow();

// --- attention ---
// How often flashWindow was asked for this window, and how many warning beeps were played.
int flashesOf(const Window& window);
int warningSoundsPlayed();

// --- message boxes ---
const std::vector<MessageBoxRecord>& messageBoxes();
// Runs while each message box is up, before the user confirms or answers it.
void onMessageBox(std::function<void(const MessageBoxRecord&)> whileShown);
// The user's answer to the next question (askYesNoCancel). Answers are used in the order
// arranged; a question with no answer left is answered Abbrechen, which changes nothing.
void answerNextQuestion(Answer answer);

// --- clipboard ---
// The text last put on the clipboard (both of its forms are the same text).
const std::string& clipboardText();
// From now on another program holds the clipboard open (or lets it go again).
void holdClipboard(bool held);

// --- message loop ---
// An event that Application::run's loop handles. The loop handles posted events first, then
// requested repaints; it returns once the main window is destroyed and throws
// std::logic_error when nothing is left to do while the main window still exists.
void post(std::function<void()> event);

} // namespace toolkit::headless
