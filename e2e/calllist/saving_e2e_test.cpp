// Speichern under Wine where it could lose a call or frighten for nothing: the list the dialogs
// suggest, a full disk, and closing the meter with the last call not saved.
#include "e2e/calllist/call_list_e2e.h"
#include "e2e/common/keyboard_input.h"
#include "meter/calllist/call_list_format.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace fs = std::filesystem;
using namespace e2e;

namespace {

// A call list of exactly `size` bytes, with LF line ends as a spreadsheet program may save
// it: calls of one unit, one a minute, then empty lines, which a list may hold.
std::string listOfSize(std::size_t size) {
    std::string header = formatHeaderRow();
    std::string list = header.substr(0, header.size() - 2) + "\n";
    for (int n = 0;; ++n) {
        std::string row = formatCallRow(mondayMorningCall(n), "\n");
        if (list.size() + row.size() > size)
            break;
        list += row;
    }
    list.resize(size, '\n');
    return list;
}

// The drive of a tiny file system that tests may write full, as scratch_drives.sh maps it.
std::optional<fs::path> fullDrive() {
    const char* drive = std::getenv("PLAUDRIX_FULL_DRIVE");
    std::error_code error;
    if (!drive || !fs::is_directory(std::string(drive) + "\\", error))
        return std::nullopt;
    return fs::path(std::string(drive) + "\\");
}

// Writes the file until the disk is full, down to the last byte; says whether it got there.
bool fillDisk(const fs::path& file) {
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const std::string chunk(4096, 'f');
    DWORD put = 0;
    while (WriteFile(handle, chunk.data(), 4096, &put, nullptr) && put == 4096) {
    }
    while (WriteFile(handle, chunk.data(), 1, &put, nullptr) && put == 1) {
    }
    const bool full = GetLastError() == ERROR_DISK_FULL || GetLastError() == ERROR_HANDLE_DISK_FULL;
    CloseHandle(handle);
    return full;
}

class SavingE2E : public CallListE2E {
protected:
    // The question the meter asks before it closes; nullptr when none comes.
    HWND waitForQuestion() {
        HWND box = waitForMessageBox(meter->id());
        return box && GetDlgItem(box, IDYES) && GetDlgItem(box, IDNO) && GetDlgItem(box, IDCANCEL)
                   ? box
                   : nullptr;
    }

    // Clicks the question's button and waits until the box is gone.
    void answer(HWND question, int button) {
        postClick(GetDlgItem(question, button));
        EXPECT_TRUE(waitUntil([&] { return !IsWindow(question); }));
    }

    // The meter ended with exit code 0, and no message box came before.
    void expectEndedWithoutAQuestion() {
        waitUntil([&] { return !meter->running() || messageBoxShown(); });
        EXPECT_FALSE(messageBoxShown()) << toUtf8(messageShown());
        EXPECT_EQ(meter->waitForExit(), std::optional<DWORD>(0));
    }

    // The three ways of closing the main window that a user has.
    void closeByBeenden() { postCommand(main, CM_FILE_EXIT); }
    void closeByAltF4() { ASSERT_TRUE(pressKeys(main, {{VK_F4, VK_MENU}})); }
    void closeByTheCloseBox() { PostMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0); }
};

} // namespace

// The Save dialog suggests the list that is open, from the list window too, and Enter saves
// into it; after a save into another list, the Open dialog suggests that one.
TEST_F(SavingE2E, BothDialogsSuggestTheListLastOpenedOrSaved) {
    const fs::path list = directory / L"Gespräche.csv";
    const fs::path other = directory / L"andere.csv";
    write(list, listOfSize(300));
    const std::size_t before = readCallList(contentsOf(list)).records.size();
    answerDialog(CM_FILE_OPEN, openTitle, list);
    HWND window =
        waitForReadyWindow(*meter, {L"Gesprächsliste - Gespräche.csv", L""}, listControls);
    ASSERT_NE(window, nullptr);

    timeCall();
    ASSERT_TRUE(pressKey(window, VK_F3));
    HWND save = waitForFileDialog(meter->id(), saveTitle);
    ASSERT_NE(save, nullptr) << "F3 from the list window";
    EXPECT_TRUE(contains(fileNameShown(save), L"Gespräche.csv")) << toUtf8(fileNameShown(save));
    ASSERT_TRUE(acceptDialog(save));
    EXPECT_EQ(listHolding(list, before + 1).records.size(), before + 1)
        << "the suggested list got the call";
    EXPECT_FALSE(messageBoxShown()) << toUtf8(messageShown());

    answerDialog(CM_FILE_SAVE, saveTitle, other);
    ASSERT_EQ(listHolding(other, 1).records.size(), 1u);
    ASSERT_TRUE(pressKey(main, VK_F2));
    HWND open = waitForFileDialog(meter->id(), openTitle);
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(contains(fileNameShown(open), L"andere.csv")) << toUtf8(fileNameShown(open));
    EXPECT_TRUE(cancelDialog(open));
}

// On a disk that is full for real, a list that fills its last block exactly gets nothing of
// the row, one that does not gets part of it and is cut back: either way it is unchanged,
// and the message says so.
TEST_F(SavingE2E, AFullDiskLeavesTheListUnchangedAndSaysSo) {
    const std::optional<fs::path> drive = fullDrive();
    if (!drive)
        GTEST_SKIP() << "no small file system mapped as a drive: mounting a tmpfs needs root "
                        "(see install/procedure/scratch_drives.sh)";
    TestDirectory onFullDisk(*drive, "meter-");
    timeCall();
    for (std::size_t size : {std::size_t{4096}, std::size_t{4027}, std::size_t{8192}}) {
        SCOPED_TRACE(size);
        const fs::path list = onFullDisk.path() / ("liste-" + std::to_string(size) + ".csv");
        const fs::path filler = onFullDisk.path() / "voll.bin";
        const std::string bytes = listOfSize(size);
        write(list, bytes);
        ASSERT_TRUE(fillDisk(filler));

        answerDialog(CM_FILE_SAVE, saveTitle, list);
        std::wstring message = takeMessage();
        EXPECT_TRUE(contains(message, L"Der Datenträger ist voll. Die Datei ist unverändert."))
            << toUtf8(message);
        EXPECT_FALSE(contains(message, L"wiederherstellen")) << toUtf8(message);
        EXPECT_EQ(contentsOf(list), bytes);
        fs::remove(filler);
        fs::remove(list);
    }
}

TEST_F(SavingE2E, WithoutAListInUseBeendenEndsAtOnce) {
    timeCall();
    closeByBeenden();
    expectEndedWithoutAQuestion();
}

TEST_F(SavingE2E, WithTheLastCallSavedTheCloseBoxEndsAtOnce) {
    const fs::path list = directory / L"Gespräche.csv";
    timeCall();
    answerDialog(CM_FILE_SAVE, saveTitle, list);
    ASSERT_EQ(listHolding(list, 1).records.size(), 1u);
    closeByTheCloseBox();
    expectEndedWithoutAQuestion();
}

// Abbrechen keeps the meter open, Nein ends it without saving, Ja saves into the list in use
// without a dialog and ends it; each asked on another way of closing.
TEST_F(SavingE2E, ClosingWithTheLastCallUnsavedAsksFirst) {
    TestDirectory lists(artefactDir / "lists"); // outlives the first copy of the meter
    const fs::path list = lists.path() / L"Gespräche.csv";
    timeCall();
    answerDialog(CM_FILE_SAVE, saveTitle, list);
    const std::string saved = listHolding(list, 1).ok() ? contentsOf(list) : "";
    ASSERT_FALSE(saved.empty());
    timeCall();

    closeByAltF4();
    HWND question = waitForQuestion();
    ASSERT_NE(question, nullptr) << "Alt+F4 asks first";
    EXPECT_EQ(GetWindow(question, GW_OWNER), main);
    const std::wstring text = messageBoxText(question);
    EXPECT_TRUE(contains(text, L"Das letzte Gespräch ist noch nicht gespeichert.")) << toUtf8(text);
    EXPECT_TRUE(contains(text, L"„Gespräche.csv“")) << toUtf8(text);
    answer(question, IDCANCEL);
    EXPECT_TRUE(meter->waitForIdle());
    EXPECT_TRUE(meter->running()) << "Abbrechen keeps the meter open";
    EXPECT_EQ(contentsOf(list), saved);

    closeByBeenden();
    question = waitForQuestion();
    ASSERT_NE(question, nullptr) << "Beenden asks first";
    answer(question, IDNO);
    EXPECT_EQ(meter->waitForExit(), std::optional<DWORD>(0));
    EXPECT_EQ(contentsOf(list), saved) << "Nein saves nothing";

    startMeterCopy(meterProgram, artefactDir / "runs");
    answerDialog(CM_FILE_OPEN, openTitle, list);
    ASSERT_NE(waitForReadyWindow(*meter, {L"Gesprächsliste - Gespräche.csv", L""}, listControls),
              nullptr);
    timeCall();
    closeByTheCloseBox();
    question = waitForQuestion();
    ASSERT_NE(question, nullptr) << "the close box asks first, also after Öffnen";
    answer(question, IDYES);
    EXPECT_EQ(meter->waitForExit(), std::optional<DWORD>(0)) << "Ja ends without a dialog";
    EXPECT_EQ(readCallList(contentsOf(list)).records.size(), 2u) << "Ja saved the call";
}
