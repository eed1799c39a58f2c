// Works the real INSTALL.EXE under Wine as a user would, from a copy of the installation
// medium on the scratch drive. Arguments: INSTALL.EXE, the directory for artefacts
// (screenshots), the meter's program file, the help file, file_id.diz.
#include "e2e/common/keyboard_input.h"
#include "e2e/common/test_arguments.h"
#include "e2e/common/test_directory.h"
#include "e2e/common/win32_driver.h"
#include "e2e/install/installer_window.h"
#include "e2e/meter/meter_window.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;
using namespace e2e;

namespace {

fs::path installerProgram;
fs::path artefactDir;
fs::path meterProgram;
fs::path helpFile;
fs::path descriptionFile;

const std::wstring installedText = L"Plaudrix 1997 für Windows 95 wurde installiert.";
const std::wstring abandonedText = L"Plaudrix 1997 für Windows 95 wurde nicht korrekt installiert.";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string rectText(const RECT& r) {
    return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
           std::to_string(r.right) + "," + std::to_string(r.bottom) + ")";
}

// Types into the edit as a user would, replacing its text: key by key, so its limit holds.
void typeInto(HWND edit, const std::wstring& text) {
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_CHAR, VK_BACK, 0);
    for (const wchar_t c : text)
        SendMessageW(edit, WM_CHAR, c, 0);
}

BOOL CALLBACK noteIcon(HWND child, LPARAM result) {
    if (className(child) == L"Static" && (style(child) & SS_TYPEMASK) == SS_ICON &&
        SendMessageW(child, STM_GETICON, 0, 0) != 0)
        *reinterpret_cast<bool*>(result) = true;
    return TRUE;
}

// Whether the message box shows an icon (a static control of the icon kind holding one).
bool showsIcon(HWND box) {
    bool found = false;
    EnumChildWindows(box, noteIcon, reinterpret_cast<LPARAM>(&found));
    return found;
}

// Dark pixels on the screen within the rectangle: where text was drawn.
int darkPixels(const RECT& onScreen) {
    HDC screen = GetDC(nullptr);
    int dark = 0;
    for (int y = onScreen.top; y < onScreen.bottom; ++y)
        for (int x = onScreen.left; x < onScreen.right; ++x) {
            const COLORREF c = GetPixel(screen, x, y);
            if (c != CLR_INVALID && GetRValue(c) + GetGValue(c) + GetBValue(c) < 200)
                ++dark;
        }
    ReleaseDC(nullptr, screen);
    return dark;
}

// Whether `front` lies above `behind` in the z-order of the top-level windows.
bool inFrontOf(HWND front, HWND behind) {
    for (HWND above = GetWindow(behind, GW_HWNDPREV); above; above = GetWindow(above, GW_HWNDPREV))
        if (above == front)
            return true;
    return false;
}

// The visible top-level windows from the front to the back, named as the test knows them.
std::string frontToBack(HWND dialog, HWND backdrop) {
    std::string order;
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (!IsWindowVisible(w))
            continue;
        const std::string name = w == dialog     ? "the dialog"
                                 : w == backdrop ? "the backdrop"
                                                 : "\"" + toUtf8(caption(w)) + "\"";
        order += (order.empty() ? "" : ", ") + name;
    }
    return order;
}

// Waits for the condition while the program runs: a program that has ended shows no state
// any more, so the wait ends at once.
bool waitWhileRunning(const Process& program, const std::function<bool()>& condition,
                      milliseconds timeout = defaultWait) {
    bool ended = false;
    const bool met = waitUntil(
        [&] {
            ended = !program.running();
            return ended || condition();
        },
        timeout);
    return met && !ended;
}

// Each test runs the installer from a fresh copy of the medium on the scratch drive.
class InstallerE2E : public ::testing::Test {
protected:
    void SetUp() override {
        const char* drive = std::getenv("PLAUDRIX_SCRATCH_DRIVE");
        ASSERT_NE(drive, nullptr) << "run through ctest, which maps the scratch drive";
        scratchRoot = fs::path(std::string(drive) + "\\");
        ASSERT_TRUE(fs::is_directory(scratchRoot)) << drive << " is not mapped";
        mediumDirectory = std::make_unique<TestDirectory>(scratchRoot, "medium-");
        targetsDirectory = std::make_unique<TestDirectory>(scratchRoot, "targets-");
        medium = mediumDirectory->path();
        targets = targetsDirectory->path();
        fs::copy_file(installerProgram, medium / "INSTALL.EXE");
        fs::copy_file(meterProgram, medium / "Plaudrix.ex_");
        fs::copy_file(helpFile, medium / "QZhelp.hl_");
        fs::copy_file(descriptionFile, medium / "file_id.diz");
    }

    void TearDown() override {
        installer.reset();
        mediumDirectory.reset();
        targetsDirectory.reset();
    }

    // Starts INSTALL.EXE with the medium as current directory; finds backdrop and dialog.
    void start() {
        installer =
            std::make_unique<Process>(StartOptions{medium / "INSTALL.EXE", L"", medium, {}});
        dialog = waitForReadyWindow(*installer, {installerTitle, L""},
                                    {targetEditId, okButtonId, cancelButtonId});
        ASSERT_NE(dialog, nullptr) << "no installer dialog ready for input";
        const std::vector<HWND> windows = topLevelWindows(installer->id(), {installerTitle, L""});
        ASSERT_EQ(windows.size(), 2u) << "backdrop and dialog";
        backdrop = GetWindow(dialog, GW_OWNER);
        ASSERT_NE(backdrop, nullptr);
        EXPECT_TRUE(std::find(windows.begin(), windows.end(), backdrop) != windows.end());
        // The dialog is ready before the backdrop shows: a click meant for the backdrop would
        // find the screen behind it.
        ASSERT_TRUE(waitWhileRunning(
            *installer, [&] { return isVisible(backdrop) && inFrontOf(dialog, backdrop); }))
            << "the dialog does not show in front of the backdrop: "
            << frontToBack(dialog, backdrop);
        ASSERT_TRUE(installer->waitForIdle());
    }

    // Presses a button that opens a message box; returns the box.
    HWND pressForMessage(int buttonId) {
        postClick(control(dialog, buttonId));
        return waitForMessageBox(installer->id());
    }

    void expectInstalledIn(const fs::path& target) {
        const std::pair<const char*, const char*> rows[] = {{"Plaudrix.ex_", "Plaudrix.exe"},
                                                            {"QZhelp.hl_", "QZhelp.hlp"},
                                                            {"file_id.diz", "file_id.diz"}};
        for (const auto& [source, destination] : rows) {
            ASSERT_TRUE(fs::exists(target / destination)) << destination;
            EXPECT_TRUE(readFile(target / destination) == readFile(medium / source))
                << destination << " differs from " << source;
        }
    }

    fs::path scratchRoot;
    std::unique_ptr<TestDirectory> mediumDirectory;
    std::unique_ptr<TestDirectory> targetsDirectory;
    fs::path medium;
    fs::path targets;
    std::unique_ptr<Process> installer;
    HWND backdrop = nullptr;
    HWND dialog = nullptr;
};

// A resource's name as the file holds it: "#3" for a number, the name in capitals otherwise.
std::wstring resourceName(LPCWSTR name) {
    if (IS_INTRESOURCE(name))
        return L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name));
    return name;
}

using ResourceBytes = std::map<std::pair<WORD, std::wstring>, std::string>;

struct ResourceReading {
    HMODULE module;
    ResourceBytes* found;
};

BOOL CALLBACK collectResource(HMODULE, LPCWSTR type, LPWSTR name, LONG_PTR reading) {
    auto& [module, found] = *reinterpret_cast<ResourceReading*>(reading);
    std::string bytes;
    if (HRSRC resource = FindResourceW(module, name, type))
        if (const void* data = LockResource(LoadResource(module, resource)))
            bytes.assign(static_cast<const char*>(data), SizeofResource(module, resource));
    const auto typeNumber = static_cast<WORD>(reinterpret_cast<ULONG_PTR>(type));
    (*found)[{typeNumber, resourceName(name)}] = bytes;
    return TRUE;
}

// The resources of these types in a program file, by type and name, read from the file as
// Explorer reads them.
ResourceBytes resourcesOf(const fs::path& program, std::initializer_list<WORD> types) {
    ResourceBytes found;
    HMODULE module = LoadLibraryExW(program.c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (module == nullptr)
        return found;
    ResourceReading reading{module, &found};
    for (const WORD type : types)
        EnumResourceNamesW(module, MAKEINTRESOURCEW(type), collectResource,
                           reinterpret_cast<LONG_PTR>(&reading));
    FreeLibrary(module);
    return found;
}

std::string describe(const ResourceBytes& resources) {
    std::string text;
    for (const auto& [key, bytes] : resources)
        text += std::to_string(key.first) + " " + toUtf8(key.second) + " (" +
                std::to_string(bytes.size()) + " bytes)\n";
    return text;
}

// The installer's file carries the meter's menu bar, keys and icon, byte for byte, so that
// Explorer shows it with the meter's icon; its version block is its own.
TEST(InstallerResources, TheMetersMenuKeysAndIconAndAVersionBlock) {
    const std::initializer_list<WORD> shared = {4, 9, 14, 3}; // menu, keys, icon group, images
    const ResourceBytes meters = resourcesOf(meterProgram, shared);
    const ResourceBytes installers = resourcesOf(installerProgram, shared);
    for (const auto& [type, name] :
         {std::pair<WORD, const wchar_t*>{4, L"MENU_1"}, {9, L"ACCELERATORS_1"}, {14, L"ICON_2"}}) {
        SCOPED_TRACE(toUtf8(name));
        ASSERT_TRUE(meters.contains({type, name})) << describe(meters);
        EXPECT_FALSE(meters.at({type, name}).empty());
    }
    EXPECT_EQ(describe(installers), describe(meters));
    EXPECT_TRUE(installers == meters) << "the installer's copies differ from the meter's";
    EXPECT_EQ(resourcesOf(installerProgram, {16}).size(), 1u) << "one version block";
}

// Windows lays both programs out at the screen's scale instead of stretching them as bitmaps:
// per monitor (v2) from Windows 10 on, and by the older declaration on Vista to 8.1.
TEST(ProgramFiles, ManifestsDeclareBothProgramsAwareOfTheScreensScale) {
    for (const fs::path& program : {installerProgram, meterProgram}) {
        SCOPED_TRACE(program.string());
        const std::string manifest = readManifestResource(program);
        EXPECT_NE(manifest.find("<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/"
                                "WindowsSettings\">PerMonitorV2"),
                  std::string::npos)
            << manifest;
        EXPECT_NE(manifest.find("<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/"
                                "WindowsSettings\">true"),
                  std::string::npos)
            << manifest;
    }
}

TEST_F(InstallerE2E, ShowsTheBackdropOverTheScreenAndTheDialogInFront) {
    start();
    RECT screen{};
    GetWindowRect(GetDesktopWindow(), &screen);
    const RECT covered = windowRect(backdrop);
    EXPECT_TRUE(covered.left <= screen.left && covered.top <= screen.top &&
                covered.right >= screen.right && covered.bottom >= screen.bottom)
        << rectText(covered) << " does not cover " << rectText(screen);
    EXPECT_TRUE(style(backdrop) & WS_SYSMENU);
    EXPECT_EQ(rectText(windowRect(dialog)), rectText(RECT{200, 100, 615, 280}));
    EXPECT_FALSE(style(dialog) & WS_SYSMENU);
    EXPECT_FALSE(style(dialog) & WS_THICKFRAME);
    EXPECT_EQ(GetMenu(backdrop), nullptr) << "the meter's menu bar is in the file, not loaded";
    EXPECT_EQ(GetMenu(dialog), nullptr);

    struct Expected {
        int id;
        const wchar_t* className;
        const wchar_t* text;
        RECT frame;
    };
    const Expected controls[] = {
        {targetEditId, L"Edit", L"c:\\plaudrix", {5, 70, 255, 90}},
        {okButtonId, L"Button", L"OK", {95, 110, 195, 135}},
        {cancelButtonId, L"Button", L"Abbruch", {225, 110, 325, 135}},
    };
    for (const Expected& c : controls) {
        SCOPED_TRACE(c.id);
        HWND item = control(dialog, c.id);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(className(item), c.className);
        EXPECT_EQ(c.id == targetEditId ? controlText(item) : caption(item), c.text);
        EXPECT_EQ(rectText(rectInParent(item)), rectText(c.frame));
        EXPECT_TRUE(style(item) & WS_TABSTOP);
    }
    HWND edit = control(dialog, targetEditId);
    EXPECT_TRUE(style(edit) & ES_AUTOHSCROLL);
    EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 149);
    // With the focus in the edit, OK is the button Enter presses.
    EXPECT_EQ(style(control(dialog, okButtonId)) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(style(control(dialog, cancelButtonId)) & BS_TYPEMASK, BS_PUSHBUTTON);

    // The two drawn lines: text where they stand, nothing between them.
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    const auto band = [&](int top, int bottom) {
        return RECT{origin.x + 5, origin.y + top, origin.x + 400, origin.y + bottom};
    };
    EXPECT_GT(darkPixels(band(10, 26)), 50) << "line 1";
    EXPECT_GT(darkPixels(band(50, 66)), 50) << "line 2";
    EXPECT_EQ(darkPixels(band(30, 46)), 0) << "between the lines";
    fs::create_directories(artefactDir);
    EXPECT_TRUE(saveScreenshot(artefactDir / "installer-asking.bmp"));

    confirm(pressForMessage(cancelButtonId));
    EXPECT_EQ(installer->waitForExit(), std::optional<DWORD>(0));
}

TEST_F(InstallerE2E, TheEditTakesAtMost149Characters) {
    start();
    HWND edit = control(dialog, targetEditId);
    typeInto(edit, std::wstring(160, L'x'));
    EXPECT_EQ(controlText(edit), std::wstring(149, L'x'));
    confirm(pressForMessage(cancelButtonId));
    EXPECT_EQ(installer->waitForExit(), std::optional<DWORD>(0));
}

TEST_F(InstallerE2E, OkInstallsIntoTheTypedTargetReportsItAndEndsWithZero) {
    start();
    const fs::path target = targets / "plaudrix";
    typeInto(control(dialog, targetEditId), target.wstring());
    HWND box = pressForMessage(okButtonId);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), installedText);
    EXPECT_EQ(caption(box), L"OK");
    EXPECT_EQ(GetWindow(box, GW_OWNER), dialog);
    EXPECT_FALSE(showsIcon(box));
    expectInstalledIn(target);
    confirm(box);
    EXPECT_EQ(installer->waitForExit(), std::optional<DWORD>(0));
    EXPECT_EQ(topLevelWindows(installer->id()).size(), 0u);
}

TEST_F(InstallerE2E, OkWithAnEmptyEditInstallsIntoTheRootOfTheCurrentDrive) {
    for (const char* name : {"Plaudrix.exe", "QZhelp.hlp", "file_id.diz"})
        fs::remove(scratchRoot / name);
    start();
    typeInto(control(dialog, targetEditId), L"");
    HWND box = pressForMessage(okButtonId);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), installedText);
    confirm(box);
    EXPECT_EQ(installer->waitForExit(), std::optional<DWORD>(0));
    expectInstalledIn(scratchRoot);
    for (const char* name : {"Plaudrix.exe", "QZhelp.hlp", "file_id.diz"})
        fs::remove(scratchRoot / name);
}

TEST_F(InstallerE2E, AbbruchWarnsTouchesNoFileAndEndsWithZero) {
    start();
    const fs::path target = targets / "plaudrix";
    typeInto(control(dialog, targetEditId), target.wstring());
    HWND box = pressForMessage(cancelButtonId);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), abandonedText);
    EXPECT_EQ(caption(box), L"ACHTUNG:");
    EXPECT_FALSE(showsIcon(box));
    confirm(box);
    EXPECT_EQ(installer->waitForExit(), std::optional<DWORD>(0));
    EXPECT_TRUE(fs::is_empty(targets));
}

TEST_F(InstallerE2E, AMissingFileShowsOnlyTheRuntimeErrorAndEndsWithItsNumber) {
    fs::remove(medium / "QZhelp.hl_");
    start();
    const fs::path target = targets / "plaudrix";
    typeInto(control(dialog, targetEditId), target.wstring());
    HWND box = pressForMessage(okButtonId);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), L"Runtime error 002 at 0001:0010.");
    EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr);
    EXPECT_TRUE(showsIcon(box)) << "the stop icon";
    EXPECT_TRUE(extendedStyle(box) & WS_EX_TOPMOST) << "system-modal";
    // The box has no owner: the installer's windows must not take a second OK or Abbruch.
    EXPECT_FALSE(isEnabled(dialog));
    EXPECT_FALSE(isEnabled(backdrop));
    EXPECT_NE(caption(box), L"OK");
    EXPECT_NE(caption(box), L"ACHTUNG:");
    confirm(box);
    EXPECT_EQ(installer->waitForExit(), std::optional<DWORD>(2));
    EXPECT_TRUE(fs::exists(target / "Plaudrix.exe"));
    EXPECT_FALSE(fs::exists(target / "file_id.diz"));
}

TEST_F(InstallerE2E, TheInstalledMeterStarts) {
    start();
    const fs::path target = targets / "plaudrix";
    typeInto(control(dialog, targetEditId), target.wstring());
    confirm(pressForMessage(okButtonId));
    ASSERT_EQ(installer->waitForExit(), std::optional<DWORD>(0));

    Process meter(StartOptions{target / "Plaudrix.exe", L"", target, {}});
    HWND main = waitForReadyWindow(meter, {meterIdleTitle, L""}, meterControls);
    ASSERT_NE(main, nullptr) << "the installed meter shows no main window ready for input";
    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(meter.waitForExit(), std::optional<DWORD>(0));
}

// Whether the button is drawn as the default button: the one Enter presses.
bool drawnAsDefault(HWND button) {
    return (style(button) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

TEST_F(InstallerE2E, InstallingByKeyboardAlone) {
    start();
    HWND edit = control(dialog, targetEditId);
    HWND ok = control(dialog, okButtonId);
    HWND cancel = control(dialog, cancelButtonId);
    ASSERT_TRUE(bringToFront(dialog));
    ASSERT_TRUE(waitForFocus(edit)) << "the focus starts in the edit";
    EXPECT_EQ(editSelection(edit), std::make_pair(DWORD(0), DWORD(11))) << "its text selected";
    EXPECT_TRUE(drawnAsDefault(ok));

    // Tab goes round the edit and the two buttons; the focused button is the default one.
    const std::pair<HWND, HWND> round[] = {{ok, ok}, {cancel, cancel}, {edit, ok}};
    for (const auto& [focus, drawnDefault] : round) {
        ASSERT_TRUE(pressKeys(dialog, {{VK_TAB}}));
        ASSERT_TRUE(waitForFocus(focus));
        EXPECT_TRUE(waitUntil([&] { return drawnAsDefault(drawnDefault); }));
    }
    EXPECT_EQ(editSelection(edit), std::make_pair(DWORD(0), DWORD(11)));

    const fs::path target = targets / "plaudrix";
    ASSERT_TRUE(typeText(dialog, target.wstring())) << "typing replaces the selected text";
    ASSERT_TRUE(waitUntil([&] { return controlText(edit) == target.wstring(); }))
        << toUtf8(controlText(edit));
    ASSERT_TRUE(pressKeys(dialog, {{VK_RETURN}}));
    HWND box = waitForMessageBox(installer->id());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), installedText);
    expectInstalledIn(target);
    ASSERT_TRUE(pressKeys(box, {{VK_RETURN}}));
    EXPECT_EQ(installer->waitForExit(), std::optional<DWORD>(0));
}

// Escape, Enter on Abbruch and Alt+F4 (the dialog has no system menu): each is Abbruch, with
// its warning, nothing copied and the exit code 0.
TEST_F(InstallerE2E, GivingUpByKeyboardOrByClosingTheDialogIsAbbruch) {
    struct Way {
        const char* name;
        std::function<bool(HWND dialog)> giveUp;
    };
    const Way ways[] = {
        {"Escape", [](HWND d) { return pressKeys(d, {{VK_ESCAPE}}); }},
        {"Tab, Tab, Enter",
         [](HWND d) {
             return pressKeys(d, {{VK_TAB}, {VK_TAB}, {VK_RETURN}});
         }},
        {"Alt+F4",
         [](HWND d) {
             return pressKeys(d, {{VK_F4, VK_MENU}});
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        start();
        HWND edit = control(dialog, targetEditId);
        typeInto(edit, (targets / "plaudrix").wstring());
        ASSERT_TRUE(bringToFront(dialog));
        ASSERT_TRUE(waitForFocus(edit));
        ASSERT_TRUE(way.giveUp(dialog));
        HWND box = waitForMessageBox(installer->id());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(messageBoxText(box), abandonedText);
        EXPECT_EQ(caption(box), L"ACHTUNG:");
        EXPECT_TRUE(isVisible(backdrop)) << "the backdrop waits for the warning";
        ASSERT_TRUE(pressKeys(box, {{VK_RETURN}}));
        EXPECT_EQ(installer->waitForExit(), std::optional<DWORD>(0));
        EXPECT_TRUE(fs::is_empty(targets));
    }
}

// Input as the user's mouse and keyboard give it, to whatever window is in front: nothing
// brings a window to the front first.
bool sendInputs(std::vector<INPUT> inputs) {
    return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) ==
           inputs.size();
}

INPUT mouseInput(POINT at, DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(at.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    input.mi.dy = MulDiv(at.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    return input;
}

bool clickOnScreen(POINT at) {
    return sendInputs({mouseInput(at, MOUSEEVENTF_MOVE), mouseInput(at, MOUSEEVENTF_LEFTDOWN),
                       mouseInput(at, MOUSEEVENTF_LEFTUP)});
}

bool movingOrSizing(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) &&
           (info.flags & GUI_INMOVESIZE);
}

// What the window's thread and the platform tell of a press at the point, for a failure's message.
std::string pressState(HWND window, POINT at) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    POINT cursor{};
    GetCursorPos(&cursor);
    const auto name = [&](HWND w) {
        return w == window ? std::string("the window")
               : w         ? "\"" + toUtf8(caption(w)) + "\" " +
                         std::to_string(reinterpret_cast<std::uintptr_t>(w))
                   : std::string("none");
    };
    return "at (" + std::to_string(at.x) + "," + std::to_string(at.y) + "), hit test " +
           std::to_string(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y))) +
           ", under it: " + name(WindowFromPoint(at)) + ", cursor (" + std::to_string(cursor.x) +
           "," + std::to_string(cursor.y) + "), frame " + rectText(windowRect(window)) +
           ", foreground: " + name(GetForegroundWindow()) + ", active: " + name(info.hwndActive) +
           ", focus: " + name(info.hwndFocus) + ", capture: " + name(info.hwndCapture) +
           ", flags " + std::to_string(info.flags) + ", left button " +
           std::to_string(GetAsyncKeyState(VK_LBUTTON));
}

// A click on a title bar, as a user's: the button goes down, the window's thread takes the
// mouse to move the window, the button comes up and the move ends. Sent at once, the release
// can reach the program before its move begins, and then the next click ends that move.
::testing::AssertionResult clickOnTitleBar(const Process& program, HWND window, POINT at) {
    // Under Wine a press that activates the window now and then starts no move at all (the
    // button is down on the caption of the active window, and no move loop comes): such a
    // press is let go and made again, a move that began is always ended by the release.
    constexpr int presses = 3;
    for (int press = 1;; ++press) {
        if (!sendInputs({mouseInput(at, MOUSEEVENTF_MOVE), mouseInput(at, MOUSEEVENTF_LEFTDOWN)}))
            return ::testing::AssertionFailure() << "the press was not sent";
        const bool moving = waitWhileRunning(
            program, [&] { return movingOrSizing(window); }, milliseconds(2000));
        const std::string state = moving ? std::string() : pressState(window, at);
        if (!sendInputs({mouseInput(at, MOUSEEVENTF_LEFTUP)}))
            return ::testing::AssertionFailure() << "the release was not sent";
        if (!waitWhileRunning(program, [&] { return !movingOrSizing(window); }))
            return ::testing::AssertionFailure() << "the move did not end on the release";
        if (moving)
            return ::testing::AssertionSuccess();
        if (press == presses)
            return ::testing::AssertionFailure()
                   << "no move began on " << presses << " presses; " << state;
    }
}

INPUT keyInput(WORD virtualKey, bool up, wchar_t character = 0) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = character ? 0 : virtualKey;
    input.ki.wScan = character;
    input.ki.dwFlags = (character ? KEYEVENTF_UNICODE : 0) | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

bool pressWhereFocused(WORD virtualKey, WORD modifier = 0) {
    std::vector<INPUT> inputs;
    if (modifier)
        inputs.push_back(keyInput(modifier, false));
    inputs.push_back(keyInput(virtualKey, false));
    inputs.push_back(keyInput(virtualKey, true));
    if (modifier)
        inputs.push_back(keyInput(modifier, true));
    return sendInputs(inputs);
}

bool typeWhereFocused(std::wstring_view text) {
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        inputs.push_back(keyInput(0, false, c));
        inputs.push_back(keyInput(0, true, c));
    }
    return sendInputs(inputs);
}

// A point of the screen where the backdrop shows: its white, or its title bar.
POINT onBackdrop(HWND backdrop, bool titleBar) {
    POINT at{700, 500}; // right of and below the dialog, on the white
    ClientToScreen(backdrop, &at);
    if (titleBar)
        at = {700, (windowRect(backdrop).top + GetSystemMetrics(SM_CYFRAME) +
                    GetSystemMetrics(SM_CYCAPTION) / 2)};
    return at;
}

// A click on the backdrop's white, made again (three times at the most) until `state` holds.
// Under Wine a click right after a move of the backdrop now and then reaches no window: the
// backdrop stays active and hears of no button (seen about once in fifteen runs).
bool clickOnBackdropUntil(const Process& program, HWND backdrop,
                          const std::function<bool()>& state) {
    for (int click = 0; click < 3; ++click) {
        if (!clickOnScreen(onBackdrop(backdrop, false)))
            return false;
        if (waitWhileRunning(program, state, milliseconds(2000)))
            return true;
        if (!program.running())
            return false;
    }
    return false;
}

// Waits for the condition while the driver's own windows get their messages.
bool waitPumping(const std::function<bool()>& condition) {
    return waitUntil([&] {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
        return condition();
    });
}

// A small window of the driver's own, in front of the installer before a click: once another
// window is in front, the installer has handled the click.
struct DriverWindow {
    HWND handle = CreateWindowExW(0, L"Static", L"Treiber", WS_POPUP | WS_BORDER | WS_VISIBLE, 950,
                                  700, 60, 40, nullptr, nullptr, nullptr, nullptr);
    ~DriverWindow() { DestroyWindow(handle); }
};

// A click on the backdrop's white leaves the dialog in front, and the keyboard works in it:
// typing goes into the edit, Enter installs, Escape gives up.
TEST_F(InstallerE2E, AClickOnTheBackdropLeavesTheDialogInFrontWithTheKeyboard) {
    struct Way {
        const char* key;
        WORD virtualKey;
        const std::wstring& message;
        bool installs;
    };
    const Way ways[] = {{"Enter", VK_RETURN, installedText, true},
                        {"Escape", VK_ESCAPE, abandonedText, false}};
    for (const Way& way : ways) {
        SCOPED_TRACE(way.key);
        start();
        HWND edit = control(dialog, targetEditId);
        {
            DriverWindow driverWindow;
            ASSERT_TRUE(bringToFront(driverWindow.handle));
            ASSERT_TRUE(clickOnScreen(onBackdrop(backdrop, false)));
            // Until the installer has the activation and this thread has heard that its
            // window lost it: the test's window must not go while it is still this thread's
            // active window, or its going hands the activation to some other window.
            ASSERT_TRUE(waitPumping([&] {
                const HWND front = GetForegroundWindow();
                return (front == backdrop || front == dialog) &&
                       GetActiveWindow() != driverWindow.handle;
            }));
        }
        // The click activates the backdrop, which then hands the activation to its dialog.
        ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == dialog; }))
            << "in front: " << toUtf8(caption(GetForegroundWindow()))
            << (GetForegroundWindow() == backdrop ? " (the backdrop)" : "");
        EXPECT_TRUE(waitUntil([&] { return inFrontOf(dialog, backdrop); }));
        ASSERT_TRUE(waitForFocus(edit)) << "the focus is back in the edit";
        const fs::path target = targets / way.key;
        SendMessageW(edit, EM_SETSEL, 0, -1);
        ASSERT_TRUE(typeWhereFocused(target.wstring()));
        ASSERT_TRUE(waitUntil([&] { return controlText(edit) == target.wstring(); }))
            << toUtf8(controlText(edit));
        ASSERT_TRUE(pressWhereFocused(way.virtualKey));
        HWND box = waitForMessageBox(installer->id());
        ASSERT_NE(box, nullptr) << way.key << " did nothing";
        EXPECT_EQ(messageBoxText(box), way.message);
        confirm(box);
        EXPECT_EQ(installer->waitForExit(), std::optional<DWORD>(0));
        if (way.installs)
            expectInstalledIn(target);
        else
            EXPECT_FALSE(fs::exists(target));
    }
}

// A click on the backdrop's title bar makes the backdrop the active window, with the dialog
// still in front of it; a click on its white gives the dialog the keyboard again. Alt+F4 on
// the backdrop closes it, which ends the installer at once.
TEST_F(InstallerE2E, TheBackdropActiveKeepsTheDialogInFrontAndAltF4EndsTheInstaller) {
    start();
    HWND edit = control(dialog, targetEditId);
    const auto waitFor = [&](const std::function<bool()>& state) {
        return waitWhileRunning(*installer, state);
    };
    const auto dialogInFront = [&] { return inFrontOf(dialog, backdrop); };
    ASSERT_TRUE(bringToFront(dialog));
    ASSERT_TRUE(clickOnTitleBar(*installer, backdrop, onBackdrop(backdrop, true)));
    ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == backdrop; }))
        << "in front: " << toUtf8(caption(GetForegroundWindow()));
    EXPECT_TRUE(waitFor(dialogInFront)) << frontToBack(dialog, backdrop);

    ASSERT_TRUE(
        clickOnBackdropUntil(*installer, backdrop, [&] { return GetForegroundWindow() == dialog; }))
        << "in front: " << toUtf8(caption(GetForegroundWindow()));
    ASSERT_TRUE(waitForFocus(edit));
    EXPECT_TRUE(waitFor(dialogInFront)) << frontToBack(dialog, backdrop);

    ASSERT_TRUE(clickOnTitleBar(*installer, backdrop, onBackdrop(backdrop, true)));
    ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == backdrop; }))
        << "in front: " << toUtf8(caption(GetForegroundWindow()));
    EXPECT_TRUE(waitFor(dialogInFront)) << frontToBack(dialog, backdrop);
    ASSERT_TRUE(pressWhereFocused(VK_F4, VK_MENU));
    EXPECT_EQ(installer->waitForExit(), std::optional<DWORD>(0));
    EXPECT_EQ(visibleMessageBox(installer->id()), nullptr);
    EXPECT_TRUE(fs::is_empty(targets));
}

bool capturedBy(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) &&
           info.hwndCapture == window;
}

// Where the window's close box shows on the screen, found as the window itself tells its
// parts apart; nullopt where none shows.
std::optional<POINT> closeBoxOnScreen(HWND window) {
    const RECT frame = windowRect(window);
    const int y = frame.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    const int right = std::min<int>(frame.right, GetSystemMetrics(SM_CXSCREEN)) - 1;
    for (int x = right; x > right - 4 * GetSystemMetrics(SM_CXSIZE); --x)
        if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
            return POINT{x - GetSystemMetrics(SM_CXSIZE) / 4, y};
    return std::nullopt;
}

// A click on a close box, as a user's: the window takes the mouse while the button is down,
// and the close follows the release over the box. As on the title bar, a press that activates
// the window now and then gets no tracking under Wine: it is let go and made again (three
// times at the most), unless the program has ended meanwhile.
bool clickOnCloseBox(const Process& program, HWND window, POINT at) {
    for (int press = 0; press < 3; ++press) {
        if (!sendInputs({mouseInput(at, MOUSEEVENTF_MOVE), mouseInput(at, MOUSEEVENTF_LEFTDOWN)}))
            return false;
        const bool tracking = waitWhileRunning(
            program, [&] { return capturedBy(window); }, milliseconds(2000));
        if (!sendInputs({mouseInput(at, MOUSEEVENTF_LEFTUP)}))
            return false;
        if (tracking || !program.running())
            return true;
    }
    return false;
}

// The backdrop, cut to the screen by the system, shows its close box; a click on it ends the
// installer at once, without a message and without copying.
TEST_F(InstallerE2E, TheBackdropsCloseBoxEndsTheInstallerAtOnce) {
    start();
    typeInto(control(dialog, targetEditId), (targets / "plaudrix").wstring());
    ASSERT_TRUE(bringToFront(dialog));
    const std::optional<POINT> closeBox = closeBoxOnScreen(backdrop);
    ASSERT_TRUE(closeBox) << "no close box on the screen: " << rectText(windowRect(backdrop));
    ASSERT_TRUE(clickOnCloseBox(*installer, backdrop, *closeBox));
    EXPECT_EQ(installer->waitForExit(), std::optional<DWORD>(0));
    EXPECT_TRUE(fs::is_empty(targets));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!takeTestArguments(argc, argv,
                           {{"INSTALL.EXE", &installerProgram},
                            {"ARTEFACT_DIR", &artefactDir},
                            {"PLAUDRIX.EXE|-", &meterProgram},
                            {"HELP_FILE", &helpFile},
                            {"FILE_ID.DIZ", &descriptionFile}}))
        return 2;
    return RUN_ALL_TESTS();
}
