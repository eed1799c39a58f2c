// The end-to-end driver's view of a Windows program: it starts the program, finds its
// windows and works them as a user would, through window messages and keys.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include <windows.h>

namespace e2e {

using std::chrono::milliseconds;

// How long the helpers wait by default for something to appear or to happen.
inline constexpr milliseconds defaultWait{10000};

// Polls the condition every 10 ms until it holds or the time is up; says whether it held.
bool waitUntil(const std::function<bool()>& condition, milliseconds timeout = defaultWait);

// A UTF-16 text as UTF-8, for readable failure messages.
std::string toUtf8(std::wstring_view text);

struct StartOptions {
    std::filesystem::path program;
    std::wstring arguments;                 // appended after the quoted program path
    std::filesystem::path currentDirectory; // empty: the driver's own
    // Variables set (or replaced) in the program's environment on top of the driver's own.
    std::vector<std::pair<std::wstring, std::wstring>> environment;
};

struct ProcessFigures {
    double cpuSeconds = 0;          // user and kernel time together
    std::size_t peakWorkingSet = 0; // bytes
};

// Which top-level windows to look for; an empty field matches any window.
struct WindowQuery {
    std::wstring title;
    std::wstring className;
};

// A started program, or one that the driver attached to. Ending the object ends a program
// that is still running, at once: a driver that fails leaves nothing behind that its test
// would wait for.
class Process {
public:
    // Throws std::runtime_error when the program cannot be started.
    explicit Process(const StartOptions& options);
    // A program that the driver did not start (a script started it, for instance under a
    // faked clock), found by a top-level window that matches the query. Nothing when no such
    // window appears in time or its process cannot be opened.
    static std::unique_ptr<Process> attach(const WindowQuery& query,
                                           milliseconds timeout = defaultWait);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    DWORD id() const { return info.dwProcessId; }
    HANDLE handle() const { return info.hProcess; }
    bool running() const;
    // The exit code, or nothing if the program still runs after the timeout.
    std::optional<DWORD> waitForExit(milliseconds timeout = defaultWait) const;
    // Waits until the program waits for input (its windows exist and are idle).
    bool waitForIdle(milliseconds timeout = defaultWait) const;
    ProcessFigures figures() const;
    void terminate(UINT exitCode = 99);

private:
    Process() = default;
    PROCESS_INFORMATION info{};
};

std::vector<HWND> topLevelWindows(DWORD processId, const WindowQuery& query = {});
// Waits until the program shows a window that matches the query and is ready for a user:
// visible, with a control for each of the identifiers, and the program waiting for input.
// A window's title appears before its controls, so a click sent when the title is found can
// go into nothing. Returns the window, or nullptr when the time is up.
HWND waitForReadyWindow(const Process& program, const WindowQuery& query,
                        const std::vector<int>& controlIds, milliseconds timeout = defaultWait);
HWND waitForWindow(DWORD processId, const WindowQuery& query, milliseconds timeout = defaultWait);
// Waits until the process shows at least `count` windows that match; returns them.
std::vector<HWND> waitForWindows(DWORD processId, const WindowQuery& query, std::size_t count,
                                 milliseconds timeout = defaultWait);

HWND control(HWND parent, int id);
std::wstring caption(HWND window);
// The text of another process's control (an edit's: what it holds), asked of the control
// itself: GetWindowText reads only a caption there.
std::wstring controlText(HWND control);
std::wstring className(HWND window);
bool isChecked(HWND checkBox);
bool isEnabled(HWND window);
bool isVisible(HWND window);
LONG style(HWND window);
LONG extendedStyle(HWND window);
RECT windowRect(HWND window);
// A control's rectangle in its parent's client area.
RECT rectInParent(HWND child);

// Clicks a button and waits until the program has handled the click.
void click(HWND button);
// Clicks a button without waiting: for a click that opens a modal window.
void postClick(HWND button);
// Posts a menu or key command, as the menu bar sends it.
void postCommand(HWND window, int command);
// Brings the window to the front and types the key (pressed and released) with SendInput.
bool pressKey(HWND window, WORD virtualKey);

// Message boxes (class "#32770") of the process; their text is dialog item 0xFFFF. A box
// counts once it is visible: a dialog is shown only after its text and icon are set, and
// the file dialogs may leave hidden dialog windows of their own behind.
HWND visibleMessageBox(DWORD processId);
HWND waitForMessageBox(DWORD processId, milliseconds timeout = defaultWait);
std::wstring messageBoxText(HWND box);
void confirm(HWND box); // presses OK

// One entry of a menu resource, read from the program file itself.
struct MenuEntry {
    std::wstring text; // as the resource holds it, with "&" and the tab before the key
    UINT command = 0;
    bool separator = false;
    std::vector<MenuEntry> items; // for a drop-down menu
};
// Throws std::runtime_error when the file or the menu cannot be loaded.
std::vector<MenuEntry> readMenuResource(const std::filesystem::path& program,
                                        const std::wstring& name);

// The manifest the program file carries (resource RT_MANIFEST 1), as its bytes; empty if it
// has none. Throws std::runtime_error when the file cannot be loaded.
std::string readManifestResource(const std::filesystem::path& program);

// Saves the whole virtual desktop as a 24-bit BMP file; says whether it was written.
bool saveScreenshot(const std::filesystem::path& file);

} // namespace e2e
