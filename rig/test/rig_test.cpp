// Checks that programs started from a test under Wine run, end with the exit
// code they mean, end with the crash guard's code when they crash, and show
// windows that the test finds and closes.
#include "rig/wine_crash_guard.h"

#include <gtest/gtest.h>
#include <string>
#include <windows.h>

namespace {

std::string childPath;
std::string windowChildPath;

struct Started {
    bool ok = false;
    PROCESS_INFORMATION info{};
};

Started start(const std::string& program, const std::string& arguments) {
    std::string commandLine = "\"" + program + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    Started started;
    started.ok = CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                nullptr, &startup, &started.info) != 0;
    return started;
}

// The exit code of the program, or -1 when it does not end within 30 s.
long waitForExitCode(const Started& started) {
    long result = -1;
    if (WaitForSingleObject(started.info.hProcess, 30000) == WAIT_OBJECT_0) {
        DWORD code = 0;
        GetExitCodeProcess(started.info.hProcess, &code);
        result = static_cast<long>(code);
    } else {
        TerminateProcess(started.info.hProcess, 1);
    }
    CloseHandle(started.info.hThread);
    CloseHandle(started.info.hProcess);
    return result;
}

struct ChildCase {
    const char* arguments;
    long exitCode;
};

class RigChild : public testing::TestWithParam<ChildCase> {};

TEST_P(RigChild, EndsWithTheExpectedExitCode) {
    const ChildCase& c = GetParam();
    Started started = start(childPath, c.arguments);
    ASSERT_TRUE(started.ok) << "CreateProcess " << childPath << " failed: " << GetLastError();
    EXPECT_EQ(waitForExitCode(started), c.exitCode) << "rig_child " << c.arguments;
}

INSTANTIATE_TEST_SUITE_P(ExitCodes, RigChild,
                         testing::Values(ChildCase{"exit 0", 0}, ChildCase{"exit 7", 7},
                                         ChildCase{"crash", crashGuardExitCode},
                                         ChildCase{"abort", crashGuardExitCode},
                                         ChildCase{"throw", crashGuardExitCode}));

// The window once it is visible: a window exists, with its title, before it is shown.
HWND waitForVisibleWindow(const wchar_t* title) {
    HWND window = nullptr;
    for (int attempt = 0; attempt < 200; ++attempt) {
        window = FindWindowW(L"PlaudrixRigWindow", title);
        if (window && IsWindowVisible(window)) {
            return window;
        }
        Sleep(50);
    }
    return window;
}

TEST(RigWindow, IsFoundFromAnotherProcessAndCloses) {
    Started started = start(windowChildPath, "");
    ASSERT_TRUE(started.ok) << "CreateProcess " << windowChildPath << " failed: " << GetLastError();
    HWND window = waitForVisibleWindow(L"Plaudrix Rig Übung");
    EXPECT_NE(window, nullptr);
    if (window) {
        EXPECT_TRUE(IsWindowVisible(window));
        PostMessageW(window, WM_CLOSE, 0, 0);
    }
    EXPECT_EQ(waitForExitCode(started), window ? 5 : 1);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: rig_test CHILD.exe WINDOW_CHILD.exe\n");
        return 2;
    }
    childPath = argv[1];
    windowChildPath = argv[2];
    return RUN_ALL_TESTS();
}
