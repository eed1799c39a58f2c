#include "e2e/common/win32_driver.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <map>
#include <psapi.h>
#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

std::runtime_error lastError(const std::string& what) {
    return std::runtime_error(what + " (Windows error " + std::to_string(GetLastError()) + ")");
}

std::wstring upper(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return text;
}

// The driver's environment with the given variables set on top, as a block for
// CreateProcessW: "NAME=value" strings, sorted by name, ending in an empty string.
std::wstring environmentBlock(const std::vector<std::pair<std::wstring, std::wstring>>& changes) {
    // Windows ignores case in variable names, so "Path" and "PATH" must share one key; otherwise a
    // change would stand beside the inherited entry instead of replacing it. The map's order also
    // gives the sorting by name.
    std::map<std::wstring, std::wstring> byName; // upper-case name -> "Name=value"
    if (wchar_t* own = GetEnvironmentStringsW()) {
        for (const wchar_t* entry = own; *entry; entry += wcslen(entry) + 1) {
            std::wstring text(entry);
            // The search starts at 1 because Windows keeps entries whose name itself begins with
            // "=", such as "=C:=C:\work". The name found there is "=C:", not an empty one.
            std::size_t equals = text.find(L'=', 1);
            if (equals != std::wstring::npos)
                byName[upper(text.substr(0, equals))] = text;
        }
        FreeEnvironmentStringsW(own);
    }
    for (const auto& [name, value] : changes)
        byName[upper(name)] = name + L"=" + value;
    std::wstring block;
    for (const auto& [key, entry] : byName) {
        block += entry;
        block.push_back(L'\0');
    }
    // Each entry already ends in a null, so this further one is the empty string that closes the
    // block.
    block.push_back(L'\0');
    return block;
}

struct WindowSearch {
    DWORD processId;
    const WindowQuery* query;
    std::vector<HWND> found;
};

// Returns TRUE for windows that don't match as well, since FALSE would end the enumeration. An
// empty title or class name in the query matches every window.
BOOL CALLBACK collectWindow(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.processId)
        return TRUE;
    if (!search.query->title.empty() && caption(window) != search.query->title)
        return TRUE;
    if (!search.query->className.empty() && className(window) != search.query->className)
        return TRUE;
    search.found.push_back(window);
    return TRUE;
}

std::vector<MenuEntry> readMenu(HMENU menu) {
    std::vector<MenuEntry> entries;
    int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STRING | MIIM_SUBMENU;
        item.dwTypeData = text;
        // One character less than the zeroed buffer holds, so the text stays terminated; a longer
        // menu text is cut.
        item.cch = static_cast<UINT>(std::size(text) - 1);
        MenuEntry entry;
        if (GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item)) {
            entry.separator = (item.fType & MFT_SEPARATOR) != 0;
            entry.text = text;
            // An item that opens a submenu gets command 0 and its entries are read recursively, so
            // a test can tell it from an item that issues a command.
            entry.command = item.hSubMenu ? 0 : item.wID;
            if (item.hSubMenu)
                entry.items = readMenu(item.hSubMenu);
        }
        // An item that can't be read is still added, empty, so that positions in the list match
        // those in the menu.
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace

// The condition is tested before the clock, so it runs at least once even with a zero timeout, and
// once more after the last sleep. Time spent inside the condition is not cut short, so a slow one
// can overrun the timeout.
bool waitUntil(const std::function<bool()>& condition, milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(milliseconds(10));
    }
    return true;
}

std::string toUtf8(std::wstring_view text) {
    // WideCharToMultiByte treats a length of 0 as an error, so empty text is answered here.
    if (text.empty())
        return {};
    // The first call only measures; the second fills a string of exactly that length. No
    // terminator is counted, because the text's length is passed explicitly.
    int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                     nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                        length, nullptr, nullptr);
    return narrow;
}

Process::Process(const StartOptions& options) {
    // The quotes keep a program path with spaces together as the first argument. CreateProcessW
    // may write into this buffer, so it has to be a modifiable string and not a constant.
    std::wstring commandLine = L"\"" + options.program.wstring() + L"\"";
    if (!options.arguments.empty())
        commandLine += L" " + options.arguments;
    std::wstring environment = environmentBlock(options.environment);
    std::wstring directory = options.currentDirectory.wstring();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Under Wine on a busy machine a new process now and then ends before it has reported
    // its start to Wine (ERROR_INTERNAL_ERROR): it is started again.
    for (int attempt = 1;; ++attempt) {
        if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE,
                           CREATE_UNICODE_ENVIRONMENT, environment.data(),
                           directory.empty() ? nullptr : directory.c_str(), &startup, &info))
            return;
        // Other errors throw at once. ERROR_INTERNAL_ERROR throws only on the third attempt, so
        // there are at most two restarts.
        if (GetLastError() != ERROR_INTERNAL_ERROR || attempt == 3)
            throw lastError("cannot start " + toUtf8(options.program.wstring()));
        std::fprintf(stderr, "e2e: %s did not start (Windows error %lu), started again\n",
                     toUtf8(options.program.wstring()).c_str(), GetLastError());
    }
}

// Takes over a program that something else started, found by its window. The result owns the
// process just like a started one: destroying it ends the program. Gives nullptr if no window
// turns up in time or the process can't be opened.
std::unique_ptr<Process> Process::attach(const WindowQuery& query, milliseconds timeout) {
    HWND window = nullptr;
    waitUntil(
        [&] {
            window = FindWindowW(query.className.empty() ? nullptr : query.className.c_str(),
                                 query.title.empty() ? nullptr : query.title.c_str());
            return window != nullptr;
        },
        timeout);
    DWORD processId = 0;
    if (!window || !GetWindowThreadProcessId(window, &processId))
        return nullptr;
    // These rights cover what the other methods do: SYNCHRONIZE for the waits, PROCESS_TERMINATE
    // for terminate, and the query and read rights for the exit code and figures.
    HANDLE handle =
        OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION | PROCESS_VM_READ,
                    FALSE, processId);
    if (!handle)
        return nullptr;
    std::unique_ptr<Process> process(new Process());
    process->info.hProcess = handle;
    process->info.dwProcessId = processId;
    return process;
}

// Ends a program that is still running, so a failed test leaves none behind. The handles are
// closed last because running and terminate need the process handle.
Process::~Process() {
    if (running())
        terminate();
    // attach fills in no thread handle; only CreateProcessW supplies one.
    if (info.hThread)
        CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
}

bool Process::running() const {
    // A process handle becomes signalled when the process ends, so a wait of zero that times out
    // means it is still running.
    return WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> Process::waitForExit(milliseconds timeout) const {
    // Only a finished process gets past this line, so the code read below is its final one. A
    // failed wait counts as not finished, the same as a timeout.
    if (WaitForSingleObject(info.hProcess, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(info.hProcess, &code);
    return code;
}

bool Process::waitForIdle(milliseconds timeout) const {
    // Any result but 0 is false: the timeout as well as an error, such as a process without a
    // message queue.
    return WaitForInputIdle(info.hProcess, static_cast<DWORD>(timeout.count())) == 0;
}

ProcessFigures Process::figures() const {
    ProcessFigures result;
    FILETIME created, exited, kernel, user;
    if (GetProcessTimes(info.hProcess, &created, &exited, &kernel, &user)) {
        auto seconds = [](FILETIME t) {
            ULARGE_INTEGER v;
            v.LowPart = t.dwLowDateTime;
            v.HighPart = t.dwHighDateTime;
            // FILETIME counts steps of 100 nanoseconds, ten million to the second: 25,000,000
            // gives 2.5.
            return static_cast<double>(v.QuadPart) / 1e7;
        };
        result.cpuSeconds = seconds(kernel) + seconds(user);
    }
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(info.hProcess, &memory, sizeof memory))
        result.peakWorkingSet = memory.PeakWorkingSetSize;
    return result;
}

void Process::terminate(UINT exitCode) {
    TerminateProcess(info.hProcess, exitCode);
    // TerminateProcess only begins the end of the process. Waiting for it, for at most 5 seconds,
    // lets the caller go on to work with files the program had open.
    WaitForSingleObject(info.hProcess, 5000);
}

std::vector<HWND> topLevelWindows(DWORD processId, const WindowQuery& query) {
    WindowSearch search{processId, &query, {}};
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Waits until a matching window is visible, has every listed control, and its process is idle. One
// deadline covers both stages: with a timeout of 10 seconds and a window found after 3, about 7
// are left for the idle wait.
HWND waitForReadyWindow(const Process& program, const WindowQuery& query,
                        const std::vector<int>& controlIds, milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    auto ready = [&](HWND window) {
        return isVisible(window) && std::all_of(controlIds.begin(), controlIds.end(),
                                                [&](int id) { return control(window, id); });
    };
    HWND found = nullptr;
    waitUntil(
        [&] {
            // The loop doesn't stop at the first match, so of several ready windows the last one
            // enumerated is returned.
            for (HWND window : topLevelWindows(program.id(), query))
                if (ready(window))
                    found = window;
            return found != nullptr;
        },
        timeout);
    auto left =
        std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    // The time left can be negative once the deadline has passed. Without the lower bound, -1
    // would turn into 0xFFFFFFFF as a DWORD, which means an endless wait.
    if (!found || !program.waitForIdle(std::max(left, milliseconds(0))))
        return nullptr;
    return found;
}

HWND waitForWindow(DWORD processId, const WindowQuery& query, milliseconds timeout) {
    auto found = waitForWindows(processId, query, 1, timeout);
    return found.empty() ? nullptr : found.front();
}

std::vector<HWND> waitForWindows(DWORD processId, const WindowQuery& query, std::size_t count,
                                 milliseconds timeout) {
    std::vector<HWND> found;
    waitUntil(
        [&] {
            // Each poll replaces the whole list, so windows that have closed in the meantime
            // aren't counted.
            found = topLevelWindows(processId, query);
            return found.size() >= count;
        },
        timeout);
    // Gives either at least `count` windows or none, never a partial list; more than `count` are
    // returned if they are there.
    return found.size() >= count ? found : std::vector<HWND>{};
}

HWND control(HWND parent, int id) {
    return GetDlgItem(parent, id);
}

std::wstring caption(HWND window) {
    // Longer titles are cut at 511 characters, so a query with a longer title finds nothing.
    wchar_t text[512] = {};
    GetWindowTextW(window, text, static_cast<int>(std::size(text)));
    return text;
}

std::wstring controlText(HWND control) {
    wchar_t text[1024] = {};
    SendMessageW(control, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return text;
}

std::wstring className(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

bool isChecked(HWND checkBox) {
    // The third state of a three-state box, BST_INDETERMINATE, counts as not checked.
    return SendMessageW(checkBox, BM_GETCHECK, 0, 0) == BST_CHECKED;
}
bool isEnabled(HWND window) {
    return IsWindowEnabled(window) != FALSE;
}
bool isVisible(HWND window) {
    return IsWindowVisible(window) != FALSE;
}
LONG style(HWND window) {
    return GetWindowLongW(window, GWL_STYLE);
}
LONG extendedStyle(HWND window) {
    return GetWindowLongW(window, GWL_EXSTYLE);
}

RECT windowRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

RECT rectInParent(HWND child) {
    RECT rect = windowRect(child);
    // A RECT is laid out as two POINTs, top left and bottom right, so both corners are converted
    // in one call with a count of 2.
    MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Returns only after the button's handler has run, so the effects can be checked at once. If the
// handler opens a modal dialog, this call is stuck until that closes; postClick is for such
// buttons.
void click(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
}
void postClick(HWND button) {
    PostMessageW(button, BM_CLICK, 0, 0);
}

void postCommand(HWND window, int command) {
    // Zero in the high word and in the last parameter is how a command chosen from a menu arrives.
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

bool pressKey(HWND window, WORD virtualKey) {
    bool front = waitUntil(
        [&] {
            // Asked again on every poll, as Windows can refuse to change the foreground window.
            // The key press goes to whichever window is in front, so nothing is sent until it is
            // this one.
            SetForegroundWindow(window);
            return GetForegroundWindow() == window;
        },
        milliseconds(3000));
    if (!front)
        return false;
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = virtualKey;
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    return SendInput(2, keys, sizeof(INPUT)) == 2;
}

// Class "#32770" is shared by dialogs of many kinds, so a visible one counts as a message box only
// if it also has the control 0xFFFF, from which messageBoxText takes the text.
HWND visibleMessageBox(DWORD processId) {
    for (HWND box : topLevelWindows(processId, {L"", L"#32770"}))
        if (IsWindowVisible(box) && GetDlgItem(box, 0xFFFF))
            return box;
    return nullptr;
}

HWND waitForMessageBox(DWORD processId, milliseconds timeout) {
    HWND box = nullptr;
    waitUntil(
        [&] {
            box = visibleMessageBox(processId);
            return box != nullptr;
        },
        timeout);
    return box;
}

std::wstring messageBoxText(HWND box) {
    wchar_t text[1024] = {};
    GetDlgItemTextW(box, 0xFFFF, text, static_cast<int>(std::size(text)));
    return text;
}

// Posts the same message the OK button sends its parent when clicked, and returns without waiting
// for the box to close.
void confirm(HWND box) {
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

std::vector<MenuEntry> readMenuResource(const std::filesystem::path& program,
                                        const std::wstring& name) {
    // Loaded as data only: none of the program's code runs and its imports aren't resolved.
    HMODULE module = LoadLibraryExW(program.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        throw lastError("cannot load " + toUtf8(program.wstring()) + " as resources");
    HMENU menu = LoadMenuW(module, name.c_str());
    if (!menu) {
        // The error is built before FreeLibrary, which could change the code that GetLastError
        // returns.
        auto error = lastError("no menu " + toUtf8(name) + " in " + toUtf8(program.wstring()));
        FreeLibrary(module);
        throw error;
    }
    // The entries are copies, so the menu and the module can be released before they are returned.
    auto entries = readMenu(menu);
    DestroyMenu(menu);
    FreeLibrary(module);
    return entries;
}

// A program without this resource gives an empty string; only one that can't be loaded throws.
std::string readManifestResource(const std::filesystem::path& program) {
    HMODULE module = LoadLibraryExW(program.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        throw std::runtime_error("cannot load " + program.string());
    std::string manifest;
    // The bytes lie inside the loaded module, so they have to be copied out before FreeLibrary.
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)))
        if (const void* bytes = LockResource(LoadResource(module, found)))
            manifest.assign(static_cast<const char*>(bytes), SizeofResource(module, found));
    FreeLibrary(module);
    return manifest;
}

bool saveScreenshot(const std::filesystem::path& file) {
    // The virtual screen spans all monitors. Its left or top is negative when a monitor lies left
    // of or above the primary one, so the copy can't simply start at 0, 0.
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN), top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (width <= 0 || height <= 0)
        return false;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, left, top, SRCCOPY | CAPTUREBLT);
    // GetDIBits requires that the bitmap isn't selected into a device context, so the old one is
    // put back first.
    SelectObject(memory, previous);

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height; // bottom-up, as BMP files keep their rows
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes (15 + 3)
    // / 4 * 4 = 16.
    const DWORD rowBytes = ((static_cast<DWORD>(width) * 3 + 3) / 4) * 4;
    std::vector<BYTE> pixels(rowBytes * static_cast<DWORD>(height));
    int rows = GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
                         reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    if (rows != height)
        return false;

    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = 0x4D42; // "BM"
    // The pixels follow the two headers directly, at 14 + 40 = 54 bytes, since a 24-bit image has
    // no colour table.
    fileHeader.bfOffBits = sizeof fileHeader + sizeof header;
    fileHeader.bfSize = fileHeader.bfOffBits + static_cast<DWORD>(pixels.size());
    // A failure here needs no handling of its own: opening the file then fails and gives false.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    FILE* out = _wfopen(file.c_str(), L"wb");
    if (!out)
        return false;
    bool written = std::fwrite(&fileHeader, sizeof fileHeader, 1, out) == 1 &&
                   std::fwrite(&header, sizeof header, 1, out) == 1 &&
                   std::fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
    // fclose comes first in the expression so that the file is closed even after a failed write.
    // Its result counts too, because buffered data may reach the disk only then.
    return std::fclose(out) == 0 && written;
}

} // namespace e2e
