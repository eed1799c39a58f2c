/*
 * Checks the parts of the installation that need no file system: joining paths, the table of
 * files, the text of a runtime error and the translation of system error codes. Most tests run a
 * list of inputs with their expected outputs, so a new case is usually one more row.
 */
#include "install/procedure/dos_error_number.h"
#include "install/procedure/install_files.h"
#include "install/procedure/runtime_error_text.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

// The empty text also gets a backslash. A text ending in two keeps both, and a space at the end is
// not trimmed, so the backslash follows it.
TEST(WithTrailingBackslash, AppendsOneOnlyWhereTheTextDoesNotEndWithOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"c:\\plaudrix", "c:\\plaudrix\\"},   {"c:\\", "c:\\"}, {"A:\\", "A:\\"},
        {"A:\\SETUP", "A:\\SETUP\\"},         {"", "\\"},       {"c:\\a\\\\", "c:\\a\\\\"},
        {"c:\\plaudrix ", "c:\\plaudrix \\"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(withTrailingBackslash(text), expected) << "text: \"" << text << "\"";
}

TEST(InstallFileTable, CopiesTheMeterItsHelpAndTheDescriptionInThisOrder) {
    ASSERT_EQ(InstallFileTable.size(), 3u);
    EXPECT_STREQ(InstallFileTable[0].sourceName, "Plaudrix.ex_");
    EXPECT_STREQ(InstallFileTable[0].destinationName, "Plaudrix.exe");
    EXPECT_STREQ(InstallFileTable[1].sourceName, "QZhelp.hl_");
    EXPECT_STREQ(InstallFileTable[1].destinationName, "QZhelp.hlp");
    EXPECT_STREQ(InstallFileTable[2].sourceName, "file_id.diz");
    EXPECT_STREQ(InstallFileTable[2].destinationName, "file_id.diz");
}

// The number is padded to three digits, 2 becoming 002, but a longer one such as 1392 is kept
// whole. The address depends on the step alone, from 0010 for OpenSource to 0060 for CloseSource.
TEST(RuntimeErrorText, FillsTheTemplateFromTheRight) {
    struct Case {
        ErrorNumber errorNumber;
        CopyStep step;
        const char* expected;
    };
    const Case cases[] = {
        {2, CopyStep::OpenSource, "Runtime error 002 at 0001:0010."},
        {3, CopyStep::CreateDestination, "Runtime error 003 at 0001:0020."},
        {101, CopyStep::WriteBlock, "Runtime error 101 at 0001:0040."},
        {103, CopyStep::CloseSource, "Runtime error 103 at 0001:0060."},
        {1392, CopyStep::ReadBlock, "Runtime error 1392 at 0001:0030."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(runtimeErrorText(c.errorNumber, c.step), c.expected);
}

TEST(RuntimeErrorText, NamesEveryStepByItsOwnAddress) {
    const CopyStep steps[] = {CopyStep::OpenSource,       CopyStep::CreateDestination,
                              CopyStep::ReadBlock,        CopyStep::WriteBlock,
                              CopyStep::CloseDestination, CopyStep::CloseSource};
    // The error number is the same for every step, so two equal texts would mean a shared address,
    // and the set would come out smaller than the list.
    std::set<std::string> texts;
    for (const CopyStep step : steps)
        texts.insert(runtimeErrorText(5, step));
    EXPECT_EQ(texts.size(), std::size(steps));
}

// The last two rows guard the 16-bit result: 0 must not read as success, and 0x80070005 cut to 16
// bits would be 5, a false accessDenied.
TEST(DosErrorNumber, KeepsTheDosNumbersAndMapsWhatWin32AddedToThem) {
    const std::pair<std::uint32_t, ErrorNumber> cases[] = {
        {2, fileNotFound},
        {3, pathNotFound},
        {4, tooManyOpenFiles},
        {5, accessDenied},
        {32, 32},
        {80, fileExists},
        {39, diskWriteError},
        {112, diskWriteError},
        {123, pathNotFound},
        {161, pathNotFound},
        {206, pathNotFound},
        {1392, 1392},
        {0, generalFailure},
        {0x80070005, generalFailure},
    };
    for (const auto& [systemCode, expected] : cases)
        EXPECT_EQ(dosErrorNumber(systemCode), expected) << "system code " << systemCode;
}

} // namespace
