// Speichern (F3) and Öffnen (F2) of the real Plaudrix.exe under Wine, through the platform's
// own file dialogs, on real files. Arguments: the path of Plaudrix.exe and the directory for
// artefacts (the runs' files and screenshots).
#include "charset/cp1252.h"
#include "e2e/calllist/call_list_e2e.h"
#include "e2e/common/test_arguments.h"
#include "e2e/meter/meter_copy_test.h"
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_reader.h"
#include "meter/texts/texts.h"
#include "meter/ui/common/meter_resources.h"
#include "meter/ui/list_window/call_list_controls.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <thread>
#include <tlhelp32.h>

namespace fs = std::filesystem;
using namespace e2e;
using namespace std::chrono_literals;

namespace {

// Whether the process has the library of this name loaded.
bool hasModule(DWORD processId, const std::wstring& name) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
    if (snapshot == INVALID_HANDLE_VALUE)
        return false;
    MODULEENTRY32W module{};
    module.dwSize = sizeof module;
    bool found = false;
    for (BOOL more = Module32FirstW(snapshot, &module); more && !found;
         more = Module32NextW(snapshot, &module))
        found = lstrcmpiW(module.szModule, name.c_str()) == 0;
    CloseHandle(snapshot);
    return found;
}

TEST_F(CallListE2E, SpeichernThenOeffnenOnARealFile) {
    const fs::path list = directory / L"Gespräche.csv";
    std::wstring amount = timeCall();

    answerDialog(CM_FILE_SAVE, saveTitle, list);
    CallListReading reading = listHolding(list, 1);
    EXPECT_FALSE(messageBoxShown());
    std::string saved = contentsOf(list);
    ASSERT_TRUE(reading.ok()) << describeFault(reading) << "\n" << saved;
    ASSERT_EQ(reading.records.size(), 1u);
    EXPECT_TRUE(saved.starts_with(formatHeaderRow()));
    EXPECT_TRUE(saved.ends_with("\r\n"));
    const CallRecord& call = reading.records[0];
    SYSTEMTIME today;
    GetLocalTime(&today);
    EXPECT_EQ(call.startDate.year, today.wYear);
    EXPECT_EQ(call.area, TariffArea::City);
    const std::string rowAmount(formatAmountText(call.amountPfennig).view());
    EXPECT_EQ(cp1252::toWide(rowAmount), amount) << "the row holds the amount on display";

    // The same call again: the dialog suggests the list, and nothing is appended twice.
    postCommand(main, CM_FILE_SAVE);
    HWND again = waitForFileDialog(meter->id(), saveTitle);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(chooseFile(again, list.wstring()));
    std::wstring twice = takeMessage();
    EXPECT_TRUE(contains(twice, L"steht schon in der Gesprächsliste")) << toUtf8(twice);
    EXPECT_EQ(contentsOf(list), saved);

    timeCall();
    ASSERT_TRUE(pressKey(main, VK_F3));
    HWND second = waitForFileDialog(meter->id(), saveTitle);
    ASSERT_NE(second, nullptr) << "F3 opens the Save dialog";
    ASSERT_TRUE(chooseFile(second, list.wstring()));
    ASSERT_EQ(listHolding(list, 2).records.size(), 2u)
        << contentsOf(list) << toUtf8(messageShown());

    ASSERT_TRUE(pressKey(main, VK_F2));
    HWND open = waitForFileDialog(meter->id(), openTitle);
    ASSERT_NE(open, nullptr) << "F2 opens the Open dialog";
    ASSERT_TRUE(chooseFile(open, list.wstring()));
    HWND window =
        waitForReadyWindow(*meter, {L"Gesprächsliste - Gespräche.csv", L""}, listControls);
    ASSERT_NE(window, nullptr) << "no call list window ready for input";
    EXPECT_EQ(GetWindow(window, GW_OWNER), main);
    EXPECT_NE(style(window) & WS_SYSMENU, 0) << "a close box and system menu";
    // The window shows itself before its set-up has laid out the first page's buttons.
    auto pagingDisabled = [&] {
        HWND previous = control(window, callListPreviousButtonId);
        HWND next = control(window, callListNextButtonId);
        return previous && next && !isEnabled(previous) && !isEnabled(next);
    };
    EXPECT_TRUE(waitUntil(pagingDisabled)) << "two calls: one page, both paging buttons off";
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    std::this_thread::sleep_for(500ms); // for people to look at: let the screen settle
    saveScreenshot(artefactDir / "calllist-window.bmp");

    EXPECT_EQ(caption(main), idleTitle) << "opening leaves the call on display alone";
    EXPECT_TRUE(isEnabled(control(main, ID_START_BUTTON)));
    click(control(window, callListCloseButtonId));
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(window); }));
    EXPECT_EQ(readCallList(contentsOf(list)).records.size(), 2u);
}

// A real click with the mouse in the middle of the button, which also gives it the focus,
// sent again until `landed` says that it reached the button: under Wine, on a display just
// started, the pointer jumps back once to where it was after its first move, and a press sent
// then lands there, on the window beside the button.
bool mouseClick(HWND button, const std::function<bool()>& landed) {
    RECT rect = windowRect(button);
    auto input = [&](DWORD flags) {
        INPUT mouse{};
        mouse.type = INPUT_MOUSE;
        mouse.mi.dx = (rect.left + rect.right) / 2 * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
        mouse.mi.dy = (rect.top + rect.bottom) / 2 * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
        mouse.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
        return mouse;
    };
    for (int attempt = 0; attempt < 3; ++attempt) {
        INPUT click[3] = {input(MOUSEEVENTF_MOVE), input(MOUSEEVENTF_LEFTDOWN),
                          input(MOUSEEVENTF_LEFTUP)};
        if (SendInput(3, click, sizeof(INPUT)) != 3)
            return false;
        if (waitUntil(landed, milliseconds(1000)))
            return true;
    }
    return false;
}

// A list of `count` calls on a Monday morning, one a minute, each of one unit.
std::string listOfCalls(int count) {
    std::string list = formatHeaderRow();
    for (int n = 0; n < count; ++n)
        list += formatCallRow(mondayMorningCall(n));
    return list;
}

// A long list opens on its last page; Pos1, Ende, Bild auf and Bild ab, pressed for real,
// turn its pages; Speichern into it shows the new call's page.
TEST_F(CallListE2E, TheListWindowServesALongListFromTheKeyboard) {
    const fs::path list = directory / L"lang.csv";
    write(list, listOfCalls(32)); // two full pages
    answerDialog(CM_FILE_OPEN, openTitle, list);
    HWND window = waitForReadyWindow(*meter, {L"Gesprächsliste - lang.csv", L""}, listControls);
    ASSERT_NE(window, nullptr) << "no call list window ready for input";
    // Which of "< Zurück" and "Weiter >" are on: the page shown, seen from outside.
    auto showsPageWith = [&](bool previous, bool next) {
        return waitUntil([&] {
            HWND back = control(window, callListPreviousButtonId);
            HWND on = control(window, callListNextButtonId);
            return back && on && isEnabled(back) == previous && isEnabled(on) == next;
        });
    };
    EXPECT_TRUE(showsPageWith(true, false)) << "opens on the last page";
    struct Step {
        const char* key;
        WORD virtualKey;
        bool previous, next;
    } steps[] = {
        {"Pos1", VK_HOME, false, true},       {"Ende", VK_END, true, false},
        {"Bild auf", VK_PRIOR, false, true},  {"Bild ab", VK_NEXT, true, false},
        {"Pos1 again", VK_HOME, false, true},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(pressKey(window, step.virtualKey)) << step.key;
        EXPECT_TRUE(showsPageWith(step.previous, step.next)) << step.key;
    }
    // "Weiter >" clicked with the mouse takes the focus and, on the last page, is switched off
    // with it: the keys still turn the pages.
    ASSERT_TRUE(waitUntil([&] {
        SetForegroundWindow(window);
        return GetForegroundWindow() == window;
    }));
    HWND next = control(window, callListNextButtonId);
    ASSERT_TRUE(mouseClick(next, [&] { return !isEnabled(next); })) << "Weiter > not clicked";
    EXPECT_TRUE(showsPageWith(true, false)) << "Weiter > clicked";
    ASSERT_TRUE(pressKey(window, VK_PRIOR));
    EXPECT_TRUE(showsPageWith(false, true)) << "Bild auf after Weiter > went off";

    timeCall();
    answerDialog(CM_FILE_SAVE, saveTitle, list);
    EXPECT_FALSE(messageBoxShown());
    ASSERT_EQ(listHolding(list, 33).records.size(), 33u) << toUtf8(messageShown());
    EXPECT_TRUE(showsPageWith(true, false)) << "the window went to the new call on page 3";
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    std::this_thread::sleep_for(500ms); // for people to look at: let the screen settle
    saveScreenshot(artefactDir / "calllist-after-speichern.bmp");
}

TEST_F(CallListE2E, SpeichernWithoutATimedCallSaysWhyAndAsksNothing) {
    postCommand(main, CM_FILE_SAVE);
    EXPECT_TRUE(contains(takeMessage(), L"kein gemessenes Gespräch"));
    EXPECT_TRUE(topLevelWindows(meter->id(), {saveTitle, L""}).empty());
}

TEST_F(CallListE2E, F2AndF3ReachTheMainWindowFromAnInformationWindow) {
    postCommand(main, CM_HELP_ABOUT);
    HWND info = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (HWND w : topLevelWindows(meter->id(), {idleTitle, L""}))
            if (w != main && control(w, ID_INFO_CLOSE_BUTTON))
                info = w;
        return info != nullptr;
    }));

    ASSERT_TRUE(pressKey(info, VK_F3));
    EXPECT_TRUE(contains(takeMessage(), L"kein gemessenes Gespräch"))
        << "F3 gives Speichern of the main window";

    ASSERT_TRUE(pressKey(info, VK_F2));
    HWND open = waitForFileDialog(meter->id(), openTitle);
    ASSERT_NE(open, nullptr) << "F2 gives Oeffnen of the main window";
    EXPECT_EQ(GetWindow(open, GW_OWNER), main);
    EXPECT_TRUE(cancelDialog(open));
    EXPECT_TRUE(IsWindow(info));
}

// The dialogs' library would bring a dozen more into every start of the program.
TEST_F(CallListE2E, TheDialogLibraryIsLoadedAtTheFirstDialogOnly) {
    ASSERT_TRUE(hasModule(meter->id(), L"user32.dll")) << "the module list can be read";
    EXPECT_FALSE(hasModule(meter->id(), L"comdlg32.dll")) << "loaded at start-up";
    ASSERT_TRUE(pressKey(main, VK_F2));
    HWND open = waitForFileDialog(meter->id(), openTitle);
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(hasModule(meter->id(), L"comdlg32.dll"));
    EXPECT_TRUE(cancelDialog(open));
}

TEST_F(CallListE2E, HostileFilesGetTheMessageAndChangeNothing) {
    const std::string header = formatHeaderRow();
    const std::string row =
        "06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;6;0,72;00:07:33\r\n";
    struct Case {
        const wchar_t* name;
        std::string bytes;
        std::wstring message;
    } cases[] = {
        {L"kaputt.csv", header + row + "06.01.1997;09:05:07;kaputt\r\n" + row,
         L"Zeile 3: Die Zeile hat 3 statt 10 durch Semikolon getrennte Felder."},
        {L"riesig.csv", header + std::string(3'000'000, '7') + "\r\n",
         L"Zeile 2: Die Zeile ist länger als 256 Zeichen."},
        {L"bild.png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\1\0", 20),
         L"Die Datei ist keine Gesprächsliste."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.name));
        const fs::path file = directory / c.name;
        write(file, c.bytes);
        answerDialog(CM_FILE_OPEN, openTitle, file);
        std::wstring message = takeMessage();
        EXPECT_TRUE(contains(message, c.message)) << toUtf8(message);
        EXPECT_TRUE(listWindows(c.name).empty()) << "no window for a file that is not shown";
        EXPECT_EQ(contentsOf(file), c.bytes);
    }

    // Speichern into a file that is not a call list: refused, and the file stays as it was.
    timeCall();
    const fs::path picture = directory / L"bild.png";
    answerDialog(CM_FILE_SAVE, saveTitle, picture);
    std::wstring refusal = takeMessage();
    EXPECT_TRUE(contains(refusal, L"Das Gespräch wurde nicht gespeichert.")) << toUtf8(refusal);
    EXPECT_EQ(contentsOf(picture), cases[2].bytes);
    EXPECT_EQ(caption(main), idleTitle);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!takeTestArguments(argc, argv,
                           {{"PLAUDRIX.EXE", &meterProgram}, {"ARTEFACT_DIR", &artefactDir}}))
        return 2;
    fs::create_directories(artefactDir);
    return RUN_ALL_TESTS();
}
