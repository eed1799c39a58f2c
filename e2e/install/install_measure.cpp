// Times an installation of the three files of the medium against the platform's own copy:
//   install_measure MEDIUM_DIR WORK_DIR [RUNS]
// Prints the median of RUNS runs (default 15) for each way, in milliseconds:
//   INSTALL.EXE driven from start to exit (OK, message confirmed) and "cmd /c copy" of the
//   three files, both whole processes; installFiles and three CopyFileW calls in this process.
#include "e2e/common/win32_driver.h"
#include "e2e/install/installer_window.h"
#include "install/procedure/install_files.h"
#include "install/procedure/win32_file_services.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Times four ways of getting the files of InstallFileTable from medium into a target directory.
// Each way is a function that takes the target path, and medianOf runs it repeatedly through the
// same loop: new path, clock, call, check that the files are there. main sets medium and work
// before the first run, because the run functions and freshTarget read them. runNumber counts on
// across all four ways, so no two runs share a directory. A failing step throws, and main turns
// that into a message and exit code 1.
fs::path medium;
fs::path work;
int runNumber = 0;

// A fresh, empty target directory for the next run.
fs::path freshTarget() {
    const fs::path target = work / ("run-" + std::to_string(++runNumber));
    // Removes what an earlier process left under the same number. The directory is not created
    // again, so runCmdCopy and runCopyFile create it as part of their timed work.
    fs::remove_all(target);
    return target;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // With 15 values this is the eighth smallest, index 7; with the four values 1, 2, 4 and 9 it
    // is (2 + 4) / 2 = 3.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Runs `once` (given a fresh target) `runs` times; the median of the times in milliseconds.
double medianOf(int runs, const std::function<void(const fs::path&)>& once) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const fs::path target = freshTarget();
        // The clock starts after freshTarget, so deleting old files does not count. It is read
        // again before the check for the copied files, which stays outside the time as well.
        const auto start = Clock::now();
        once(target);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        for (const auto& row : InstallFileTable)
            if (!fs::exists(target / row.destinationName))
                throw std::runtime_error(std::string("not copied: ") + row.destinationName);
    }
    return median(times);
}

void runInstaller(const fs::path& target) {
    e2e::Process installer(e2e::StartOptions{medium / "INSTALL.EXE", L"", medium, {}});
    HWND edit = nullptr;
    HWND ok = nullptr;
    e2e::waitUntil([&] {
        for (HWND w : e2e::topLevelWindows(installer.id(), {e2e::installerTitle, L""})) {
            edit = e2e::control(w, targetEditId);
            ok = e2e::control(w, okButtonId);
            if (edit && ok)
                return true;
        }
        return false;
    });
    // Each window looked at overwrites both handles, so a search without success leaves at least
    // one of them null.
    if (!edit || !ok)
        throw std::runtime_error("installer window not found");
    // Asked of the edit itself: SetWindowText leaves another process's control unchanged.
    SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(target.wstring().c_str()));
    e2e::postClick(ok);
    HWND box = e2e::waitForMessageBox(installer.id());
    e2e::confirm(box);
    // Comparing with an optional that holds 0 rejects both a different exit code and an empty
    // result.
    if (installer.waitForExit() != std::optional<DWORD>(0))
        throw std::runtime_error("installer did not end with 0");
}

void runCmdCopy(const fs::path& target) {
    fs::create_directory(target);
    std::wstring command = L"cmd.exe /c";
    // A space follows "/c" once, then " & " stands between the copies. cmd goes on after "&" even
    // when a copy fails, so a failure shows in medianOf's check and not here.
    const wchar_t* joiner = L" ";
    for (const auto& row : InstallFileTable) {
        command += joiner;
        command += L"copy /y \"" + (medium / row.sourceName).wstring() + L"\" \"" +
                   (target / row.destinationName).wstring() + L"\" >nul";
        joiner = L" & ";
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info{};
    // CreateProcessW may write to its command line, so it gets the string's own buffer and not a
    // constant.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &info))
        throw std::runtime_error("cmd.exe does not start");
    WaitForSingleObject(info.hProcess, INFINITE);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
}

void runInstallFiles(const fs::path& target) {
    Win32FileServices files;
    const auto result = installFiles(files, target.string(), medium.string());
    if (!result.ok)
        throw std::runtime_error("installFiles failed");
}

void runCopyFile(const fs::path& target) {
    fs::create_directory(target);
    for (const auto& row : InstallFileTable)
        if (!CopyFileW((medium / row.sourceName).c_str(), (target / row.destinationName).c_str(),
                       FALSE))
            throw std::runtime_error("CopyFileW failed");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MEDIUM_DIR WORK_DIR [RUNS]\n", argv[0]);
        return 2;
    }
    medium = argv[1];
    work = argv[2];
    const int runs = argc > 3 ? std::stoi(argv[3]) : 15;
    try {
        fs::create_directories(work);
        std::uintmax_t bytes = 0;
        // file_size throws for a source that is not there, so an incomplete medium ends the
        // program before anything is timed.
        for (const auto& row : InstallFileTable)
            bytes += fs::file_size(medium / row.sourceName);
        std::printf("three files, %ju bytes in all; medians of %d runs (ms)\n", bytes, runs);
        std::printf("  processes:  INSTALL.EXE (OK, confirmed) %8.2f   cmd /c copy %8.2f\n",
                    medianOf(runs, runInstaller), medianOf(runs, runCmdCopy));
        std::printf("  in process: installFiles                %8.2f   CopyFileW x3 %7.2f\n",
                    medianOf(runs, runInstallFiles), medianOf(runs, runCopyFile));
        // Deletes the whole work directory, including anything it held before. After an error this
        // line is not reached and the targets stay.
        fs::remove_all(work);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "install_measure: %s\n", error.what());
        return 1;
    }
    return 0;
}
