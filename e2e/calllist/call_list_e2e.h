// The fixture of the call list's end-to-end tests: a copy of the real Plaudrix.exe under Wine,
// worked through the platform's own file dialogs and message boxes, on real files.
#pragma once

#include "e2e/calllist/file_dialog_driver.h"
#include "e2e/meter/meter_copy_test.h"
#include "meter/calllist/call_list_reader.h"
#include "meter/calllist/call_list_test_records.h"
#include "meter/ui/common/meter_resources.h"
#include "meter/ui/list_window/call_list_controls.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;

// The test program's arguments.
inline std::filesystem::path meterProgram;
inline std::filesystem::path artefactDir;

inline const std::wstring& idleTitle = meterIdleTitle;
inline const std::wstring saveTitle = L"Gespräch speichern";
inline const std::wstring openTitle = L"Gesprächsliste öffnen";
// The controls of a call list window; it is ready once all of them exist.
inline const std::vector<int> listControls = {callListPreviousButtonId, callListNextButtonId,
                                              callListCloseButtonId};

inline std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline bool contains(const std::wstring& text, const std::wstring& part) {
    return text.find(part) != std::wstring::npos;
}

// Call `n` (from 0) of a Monday morning's list: one a minute from 8:00, each of one unit.
inline CallRecord mondayMorningCall(int n) {
    const auto hour = static_cast<std::uint16_t>(8 + n / 60);
    const auto minute = static_cast<std::uint16_t>(n % 60);
    return testcalls::callRecord({.startDate = {1997, 1, 6, 1},
                                  .startClock = {hour, minute, 0, 0},
                                  .stopDate = {1997, 1, 6, 1},
                                  .stopClock = {hour, minute, 30, 0}});
}

class CallListE2E : public MeterCopyTest {
protected:
    void SetUp() override { startMeterCopy(meterProgram, artefactDir / "runs"); }

    // Times a call of about a second; returns the amount text the caption showed last.
    std::wstring timeCall() {
        click(control(main, ID_START_BUTTON));
        EXPECT_TRUE(waitUntil([&] { return caption(main).starts_with(L"Plaudrix  DM "); }, 2000ms));
        std::this_thread::sleep_for(800ms);
        std::wstring shown = caption(main).substr(10);
        click(control(main, ID_STOP_BUTTON));
        EXPECT_EQ(caption(main), idleTitle);
        return shown;
    }

    // The list once it holds that many calls: Speichern writes it after its dialog is gone,
    // and the meter was idle already while the dialog was up.
    CallListReading listHolding(const std::filesystem::path& list, std::size_t calls) const {
        CallListReading reading;
        waitUntil([&] {
            reading = readCallList(contentsOf(list));
            return reading.ok() && reading.records.size() == calls;
        });
        return reading;
    }

    // Gives the command and answers its file dialog with the path.
    void answerDialog(int command, const std::wstring& title, const std::filesystem::path& path) {
        postCommand(main, command);
        HWND dialog = waitForFileDialog(meter->id(), title);
        ASSERT_NE(dialog, nullptr) << "no dialog " << toUtf8(title);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), main);
        ASSERT_TRUE(chooseFile(dialog, path.wstring())) << describeChildren(dialog);
        meter->waitForIdle();
    }

    // The message box the program shows now; confirmed after its text was read.
    std::wstring takeMessage() {
        HWND box = waitForMessageBox(meter->id());
        if (!box)
            return L"(no message box)";
        std::wstring text = messageBoxText(box);
        EXPECT_EQ(GetWindow(box, GW_OWNER), main);
        confirm(box);
        waitUntil([&] { return !IsWindow(box); });
        meter->waitForIdle();
        return text;
    }

    bool messageBoxShown() const { return visibleMessageBox(meter->id()) != nullptr; }
    std::wstring messageShown() const {
        HWND box = visibleMessageBox(meter->id());
        return box ? messageBoxText(box) : L"";
    }

    std::vector<HWND> listWindows(const std::wstring& fileName) const {
        return topLevelWindows(meter->id(), {L"Gesprächsliste - " + fileName, L""});
    }
};

} // namespace e2e
