// The Win32 file services through both sets of platform functions: the wide ones of NT and the
// ANSI ones of Windows 9x (chosen here for the test, whatever the system reports).
#include "charset/cp1252_literal.h"
#include "charset/win32/platform_text.h"
#include "install/procedure/test_files.h"
#include "install/procedure/win32_file_services.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

class Win32FileServicesTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ansiOfTheRun_ = win32text::ansiFunctions();
        win32text::useAnsiFunctions(GetParam());
    }
    void TearDown() override { win32text::useAnsiFunctions(ansiOfTheRun_); }

    std::string text(const fs::path& path) const { return ansiText(path); }

    ScratchDirectory scratch;
    Win32FileServices files;

private:
    bool ansiOfTheRun_ = false;
};

TEST_P(Win32FileServicesTest, ReplacePutsTheNewFileInPlaceOfTheOldAndLeavesNothingElse) {
    const fs::path old = scratch.path() / "Plaudrix.exe", copy = scratch.path() / "Plaudrix.exe.~1";
    writeFile(old, "alt");
    writeFile(copy, "neu");
    EXPECT_EQ(files.replace(text(copy), text(old)), noError);
    EXPECT_TRUE(hasContent(old, "neu"));
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"Plaudrix.exe"});
}

TEST_P(Win32FileServicesTest, ReplaceMovesTheNewFileWhereNoneWasBefore) {
    const fs::path target = scratch.path() / "QZhelp.hlp", copy = scratch.path() / "QZhelp.hlp.~1";
    writeFile(copy, "neu");
    EXPECT_EQ(files.replace(text(copy), text(target)), noError);
    EXPECT_TRUE(hasContent(target, "neu"));
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"QZhelp.hlp"});
}

// An old file that another program holds open cannot be moved: the replacement fails with an
// error and the old file stays whole in its place.
TEST_P(Win32FileServicesTest, AReplacementThatCannotBeMadeKeepsTheOldFileWhole) {
    const fs::path old = scratch.path() / "file_id.diz", copy = scratch.path() / "file_id.diz.~1";
    writeFile(old, "alt");
    writeFile(copy, "neu");
    const HANDLE held = CreateFileW(old.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_NE(files.replace(text(copy), text(old)), noError);
    CloseHandle(held);
    EXPECT_TRUE(hasContent(old, "alt"));
    EXPECT_TRUE(hasContent(copy, "neu")) << "the new copy is the caller's to remove";
}

TEST_P(Win32FileServicesTest, UmlautsReachTheFileSystemAsTheyAre) {
    const std::string directory = scratch.text() + "\\Gespräche für Groß"_cp1252;
    EXPECT_EQ(files.makeDirectory(directory), noError);
    const OpenOutcome created = files.createNew(directory + "\\Übersicht.txt"_cp1252);
    ASSERT_EQ(created.error, noError);
    EXPECT_EQ(files.close(created.handle), noError);
    EXPECT_TRUE(files.findEntry(directory + "\\Übersicht.txt"_cp1252));
    EXPECT_TRUE(fs::exists(scratch.path() / L"Gespräche für Groß" / L"Übersicht.txt"));
}

INSTANTIATE_TEST_SUITE_P(Functions, Win32FileServicesTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Ansi" : "Wide"; });

} // namespace
