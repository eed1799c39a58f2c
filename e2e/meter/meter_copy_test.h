// The fixture of the end-to-end tests that work the meter: each test runs a copy of
// Plaudrix.exe in a fresh directory of its own, as an installation has it.
#pragma once

#include "e2e/common/test_directory.h"
#include "e2e/common/win32_driver.h"
#include "e2e/meter/meter_window.h"
#include "toolkit/help/help_viewer.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace e2e {

class MeterCopyTest : public ::testing::Test {
protected:
    // Copies the program, and the help file beside it unless none is given, into a fresh
    // directory below `runs` and starts it there, its current directory; the test fails when
    // its main window does not become ready for input. A copy started before is ended first.
    void startMeterCopy(const std::filesystem::path& program, const std::filesystem::path& runs,
                        const std::filesystem::path& helpFile = {}) {
        meter.reset();
        run.reset();
        run = std::make_unique<TestDirectory>(runs);
        directory = run->path();
        std::filesystem::copy_file(program, directory / "Plaudrix.exe");
        if (!helpFile.empty())
            std::filesystem::copy_file(helpFile, directory / "QZhelp.hlp");
        meter =
            std::make_unique<Process>(StartOptions{directory / "Plaudrix.exe", L"", directory, {}});
        main = waitForReadyWindow(*meter, {meterIdleTitle, L""}, meterControls);
        ASSERT_NE(main, nullptr) << "no main window ready for input";
    }

    // Waits for a help topic window (the one with "Inhalt") owned by `owner`, where F1 opens
    // it; null when none comes.
    HWND waitForHelpTopicOwnedBy(HWND owner) {
        HWND topic = nullptr;
        waitUntil([&] {
            for (HWND window : topLevelWindows(meter->id(), {L"Plaudrix 1997 - Hilfe", L""}))
                if (GetWindow(window, GW_OWNER) == owner &&
                    control(window, toolkit::help::contentsButtonId))
                    topic = window;
            return topic != nullptr;
        });
        return topic;
    }

    void TearDown() override {
        meter.reset();
        run.reset();
    }

    std::unique_ptr<TestDirectory> run;
    std::filesystem::path directory; // the copy's directory
    std::unique_ptr<Process> meter;
    HWND main = nullptr;
};

} // namespace e2e
