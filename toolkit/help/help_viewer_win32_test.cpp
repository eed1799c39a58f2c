// The help call and the viewer on the real Win32 backend, checked through the real windows.
#include "charset/cp1252_literal.h"
#include "toolkit/help.h"
#include "toolkit/help/help_viewer.h"
#include "toolkit/toolkit.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include <windows.h>

namespace toolkit::help {
namespace {

// The titles by which FindWindowW finds the windows. They have to match the caption of OwnerWindow
// and the "Titel:" line of the fixture; the "Ä" also checks the way from Windows-1252 to the
// screen.
const wchar_t ownerTitle[] = L"Hilfetest Besitzer";
const wchar_t viewerTitleText[] = L"Testhilfe Ä";

const std::string fixture = "QZHELP 1\r\n"
                            "Titel: Testhilfe Ä\r\n"
                            "= Übersicht\r\n"
                            "Ein Absatz.\r\n"
                            "= Zweites & letztes\r\n"
                            "- Punkt\r\n"_cp1252;

class OwnerWindow : public Window {
public:
    OwnerWindow() : Window(nullptr, "Hilfetest Besitzer") {
        attributes().x = 10;
        attributes().y = 10;
        attributes().width = 300;
        attributes().height = 200;
    }
};

class OwnerApplication : public Application {
protected:
    std::unique_ptr<Window> mainWindowHook() override { return std::make_unique<OwnerWindow>(); }
};

// The steps of the running test. They run from a thread timer of the message loop, outside
// every handler of the toolkit's windows, as a user's clicks would arrive.
std::function<void()> pendingSteps;

void CALLBACK runPendingSteps(HWND, UINT, UINT_PTR timer, DWORD) {
    // A timer set with SetTimer repeats. It is stopped before the steps run, because a message box
    // opened by them has its own message loop, in which the timer would start the steps again.
    KillTimer(nullptr, timer);
    pendingSteps();
}

void withOwner(const std::function<void(Window&)>& steps) {
    OwnerApplication application;
    // Captures the application and the steps by reference, which works because the timer fires
    // inside run(), while both still exist.
    pendingSteps = [&] {
        steps(*application.mainWindow());
        application.mainWindow()->close();
    };
    // Without a window SetTimer picks the timer's number itself; 0 means that it failed, and then
    // run() would wait for steps that never come.
    ASSERT_NE(SetTimer(nullptr, 0, 20, runPendingSteps), 0u);
    EXPECT_EQ(application.run(), 0);
}

std::wstring windowText(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

struct ChildControl {
    int id;
    std::wstring className;
    std::wstring text;
    bool operator==(const ChildControl&) const = default;
};

// GoogleTest calls this to print a control when a comparison fails. It gives the length of the
// text instead of the wide text itself.
void PrintTo(const ChildControl& c, std::ostream* out) {
    *out << c.id << " (" << c.text.size() << " characters)";
}

BOOL CALLBACK addChildControl(HWND child, LPARAM list) {
    wchar_t className[64] = {};
    GetClassNameW(child, className, 64);
    // `list` is the address of the vector in childControls, passed through EnumChildWindows as an
    // LPARAM.
    reinterpret_cast<std::vector<ChildControl>*>(list)->push_back(
        {GetDlgCtrlID(child), className, windowText(child)});
    // TRUE asks for the next child; FALSE would end the list early.
    return TRUE;
}

std::vector<ChildControl> childControls(HWND window) {
    std::vector<ChildControl> controls;
    EnumChildWindows(window, addChildControl, reinterpret_cast<LPARAM>(&controls));
    return controls;
}

// Index and topic windows have the same title, so this finds either; the tests tell them apart by
// their buttons.
HWND findViewer() {
    return FindWindowW(nullptr, viewerTitleText);
}

std::wstring directoryOfProgram() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring directory = path;
    return directory.substr(0, directory.find_last_of(L'\\'));
}

void writeFile(const std::wstring& path, const std::string& bytes) {
    // Binary mode keeps "\r\n" as written; text mode would add another "\r".
    std::FILE* file = _wfopen(path.c_str(), L"wb");
    // A failure here ends only this function, and the test that called it goes on.
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

class HelpViewerWin32Test : public testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        directory_ =
            std::wstring(temp) + L"plaudrix-help-" + std::to_wstring(GetCurrentProcessId());
        CreateDirectoryW(directory_.c_str(), nullptr);
        GetCurrentDirectoryW(MAX_PATH, previous_);
        SetCurrentDirectoryW(directory_.c_str());
        writeFile(L"hilfetest.hlp", fixture);
    }
    void TearDown() override {
        // Windows doesn't remove a directory that is a process's current one or that still has
        // files in it, so the test first goes back and then deletes the files. Only some tests
        // write kaputt.hlp; for the others that deletion simply fails.
        SetCurrentDirectoryW(previous_);
        DeleteFileW((directory_ + L"\\hilfetest.hlp").c_str());
        DeleteFileW((directory_ + L"\\kaputt.hlp").c_str());
        RemoveDirectoryW(directory_.c_str());
    }

    std::wstring directory_;
    wchar_t previous_[MAX_PATH] = {};
};

// What a message box showed while it was up, read by a thread timer inside its modal loop.
struct SeenMessageBox {
    std::wstring text;
    std::wstring caption;
    bool ownedByOwner = false;
};
// Global because a timer procedure receives no pointer to the test's own data. The test sets
// boxOwner and clears seenBox before the call that shows the box.
SeenMessageBox seenBox;
HWND boxOwner = nullptr;

void CALLBACK confirmMessageBox(HWND, UINT, UINT_PTR timer, DWORD) {
    // Looks for a window of the system's dialog class, which message boxes use. If none is up yet,
    // the timer keeps running and tries again at its next tick.
    const HWND box = FindWindowW(L"#32770", nullptr);
    if (box == nullptr)
        return;
    KillTimer(nullptr, timer);
    wchar_t text[256] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 256);
    seenBox = {text, windowText(box), GetWindow(box, GW_OWNER) == boxOwner};
    // Answers the box as its OK button would, after everything has been read from it. Until then
    // the help call under test is waiting in the box's loop.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(HelpViewerWin32Test, ShowsTheIndexOwnedByTheOwnerAndSwitchesToATopic) {
    withOwner([](Window& owner) {
        const HWND ownerWindow = FindWindowW(nullptr, ownerTitle);
        ASSERT_NE(ownerWindow, nullptr);
        ASSERT_TRUE(showHelpIndex(owner, "hilfetest.hlp"));

        const HWND index = findViewer();
        ASSERT_NE(index, nullptr);
        EXPECT_EQ(GetWindow(index, GW_OWNER), ownerWindow);
        EXPECT_TRUE(IsWindowVisible(index));
        RECT frame{};
        GetWindowRect(index, &frame);
        // Checks the outer frame against the constants, title bar and borders included.
        EXPECT_EQ(frame.left, viewerX);
        EXPECT_EQ(frame.top, viewerY);
        EXPECT_EQ(frame.right - frame.left, viewerWidth);
        EXPECT_EQ(frame.bottom - frame.top, viewerHeight);
        // In the order of Tab: the topics, then Schließen.
        EXPECT_EQ(childControls(index), (std::vector<ChildControl>{
                                            {topicButtonId, L"Button", L"Übersicht"},
                                            {topicButtonId + 1, L"Button", L"Zweites && letztes"},
                                            {closeButtonId, L"Button", L"Schließen"},
                                        }));

        // SendMessageW returns only after the click has been handled, so the switch from index to
        // topic is complete on the next line.
        SendMessageW(GetDlgItem(index, topicButtonId), BM_CLICK, 0, 0);
        EXPECT_FALSE(IsWindow(index));
        const HWND topic = findViewer();
        ASSERT_NE(topic, nullptr);
        EXPECT_EQ(GetWindow(topic, GW_OWNER), ownerWindow);
        EXPECT_EQ(childControls(topic), (std::vector<ChildControl>{
                                            {contentsButtonId, L"Button", L"Inhalt"},
                                            {closeButtonId, L"Button", L"Schließen"},
                                        }));

        SendMessageW(GetDlgItem(topic, contentsButtonId), BM_CLICK, 0, 0);
        const HWND indexAgain = findViewer();
        ASSERT_NE(indexAgain, nullptr);
        // A second topic button exists only in the index, which proves that findViewer didn't
        // return a topic window with the same title.
        EXPECT_NE(GetDlgItem(indexAgain, topicButtonId + 1), nullptr);

        SendMessageW(GetDlgItem(indexAgain, closeButtonId), BM_CLICK, 0, 0);
        EXPECT_EQ(findViewer(), nullptr);
        EXPECT_EQ(liveViewerCount(), 0u);
    });
}

TEST_F(HelpViewerWin32Test, TheViewerGoesWithItsOwner) {
    // The steps leave the viewer open; withOwner then closes the main window, and the viewer has
    // to be gone when run() returns.
    withOwner([](Window& owner) { ASSERT_TRUE(showHelpIndex(owner, "hilfetest.hlp")); });
    EXPECT_EQ(findViewer(), nullptr);
    EXPECT_EQ(liveViewerCount(), 0u);
}

TEST_F(HelpViewerWin32Test, LooksInTheProgramsDirectoryFirst) {
    const std::string name = "plaudrix-help-" + std::to_string(GetCurrentProcessId()) + ".hlp";
    const std::wstring besideProgram =
        directoryOfProgram() + L"\\" + std::wstring(name.begin(), name.end());
    writeFile(besideProgram, "QZHELP 1\r\nTitel: Beim Programm\r\n= T\r\n");
    writeFile(std::wstring(name.begin(), name.end()),
              "QZHELP 1\r\nTitel: Im aktuellen Verzeichnis\r\n= T\r\n");
    withOwner([&](Window& owner) {
        ASSERT_TRUE(showHelpIndex(owner, name));
        EXPECT_NE(FindWindowW(nullptr, L"Beim Programm"), nullptr);
        // With this file deleted, the next call has to read the one in the current directory. It
        // also replaces the open viewer, so the old title must vanish.
        DeleteFileW(besideProgram.c_str());
        ASSERT_TRUE(showHelpIndex(owner, name));
        EXPECT_EQ(FindWindowW(nullptr, L"Beim Programm"), nullptr);
        EXPECT_NE(FindWindowW(nullptr, L"Im aktuellen Verzeichnis"), nullptr);
    });
    // Repeated for the case that an ASSERT ended the steps before the first deletion; on a missing
    // file it only fails.
    DeleteFileW(besideProgram.c_str());
    DeleteFileW(std::wstring(name.begin(), name.end()).c_str());
}

struct ProblemCase {
    const char* name;
    const wchar_t* message;
};

class HelpProblemWin32Test : public HelpViewerWin32Test,
                             public testing::WithParamInterface<ProblemCase> {};

TEST_P(HelpProblemWin32Test, ReportsInAnOwnedGermanMessageBox) {
    // Written for every case, though only the one that names kaputt.hlp reads it.
    writeFile(L"kaputt.hlp", std::string("MZ\x90\0\3\0", 6));
    withOwner([](Window& owner) {
        boxOwner = FindWindowW(nullptr, ownerTitle);
        // Cleared so that a box seen in an earlier case can't satisfy the checks below.
        seenBox = {};
        // Started before the help call, which doesn't return until the box is answered; the timer
        // is what answers it.
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, confirmMessageBox);
        ASSERT_NE(timer, 0u);
        EXPECT_FALSE(showHelpIndex(owner, GetParam().name));
        // Needed if no box came up; otherwise confirmMessageBox has already stopped the timer.
        KillTimer(nullptr, timer);
        EXPECT_EQ(findViewer(), nullptr);
    });
    EXPECT_EQ(seenBox.text, GetParam().message);
    EXPECT_EQ(seenBox.caption, L"Hilfe");
    EXPECT_TRUE(seenBox.ownedByOwner);
}

// The last name has a drive and directories, so it is tried only as given, and the message repeats
// it in full.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelpProblemWin32Test,
    testing::Values(ProblemCase{"qzhelp.hlp", L"Die Hilfedatei qzhelp.hlp wurde nicht gefunden."},
                    ProblemCase{"kaputt.hlp", L"Die Hilfedatei kaputt.hlp ist beschädigt."},
                    ProblemCase{"c:\\gibt\\es\\nicht.hlp",
                                L"Die Hilfedatei c:\\gibt\\es\\nicht.hlp wurde nicht gefunden."}));

} // namespace
} // namespace toolkit::help
