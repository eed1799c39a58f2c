// The block copy watched and disturbed through a recording layer over the real file services.
#include "install/procedure/copy_file.h"
#include "install/procedure/install_files.h"
#include "install/procedure/recording_file_services.h"
#include "install/procedure/test_files.h"
#include "install/procedure/win32_file_services.h"

#include <gtest/gtest.h>

namespace {

// Each test works in its own scratch directory. real does the file work; a RecordingFileServices
// laid over it notes the operations and, where told, makes one fail. scratch is declared first
// because both paths are built from it.
class CopyFaultsTest : public ::testing::Test {
protected:
    ScratchDirectory scratch;
    fs::path source = scratch.path() / "Plaudrix.ex_";
    fs::path destination = scratch.path() / "Plaudrix.exe";
    Win32FileServices real;
};

TEST_F(CopyFaultsTest, CopiesInFullBlocksAndEndsOnAReadOfNothing) {
    struct Case {
        std::size_t size;
        std::vector<std::size_t> reads;
        std::vector<std::size_t> writes;
    };
    // 5000 bytes are read as 2048, 2048 and 904, then 0, which ends the copy. A short block is not
    // taken as the end, 4096 bytes need a third read too, and an empty source leaves an empty
    // destination without a single write.
    const Case cases[] = {
        {0, {0}, {}},
        {4096, {2048, 2048, 0}, {2048, 2048}},
        {2 * 2048 + 904, {2048, 2048, 904, 0}, {2048, 2048, 904}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes");
        writeFile(source, contentOfSize(c.size, 'q'));
        RecordingFileServices files(real);
        EXPECT_EQ(copyFileBlockwise(files, ansiText(destination), ansiText(source)),
                  InstallResult::success());
        EXPECT_EQ(files.readCounts, c.reads);
        EXPECT_EQ(files.writeSizes, c.writes);
        EXPECT_EQ(files.openFiles, 0);
        EXPECT_TRUE(hasContent(destination, contentOfSize(c.size, 'q')));
    }
}

TEST_F(CopyFaultsTest, OneBufferOf2048BytesCarriesEveryBlockOfEveryFile) {
    const fs::path medium = scratch.path() / "medium";
    fs::create_directory(medium);
    for (const InstallFileRow& row : InstallFileTable)
        writeFile(medium / row.sourceName, contentOfSize(5000, 'm'));
    RecordingFileServices files(real);
    EXPECT_EQ(installFiles(files, scratch.text() + "\\ziel", ansiText(medium)),
              InstallResult::success());
    // The count comes first, so that the loop cannot pass on an empty list. The loop compares
    // addresses, not contents: every block must lie in the same memory.
    ASSERT_EQ(files.buffers.size(), 3u * 4u);
    for (const char* buffer : files.buffers)
        EXPECT_EQ(buffer, files.buffers.front());
}

TEST_F(CopyFaultsTest, AFailedStepLeavesTheOldDestinationAndNoFileOpen) {
    struct Case {
        Fault fault;
        InstallResult expected;
        bool replaced; // the copy was already in place when the step failed
    };
    // A write that fails without an error number is reported as diskWriteError, and a failed
    // replace under the step CloseDestination. The source is closed after the replace, so that
    // last fault is reported although the new copy is in place.
    const Case cases[] = {
        {{Operation::OpenForReading, ".ex_", tooManyOpenFiles},
         InstallResult::failed(tooManyOpenFiles, CopyStep::OpenSource),
         false},
        {{Operation::CreateNew, ".~1", tooManyOpenFiles},
         InstallResult::failed(tooManyOpenFiles, CopyStep::CreateDestination),
         false},
        {{Operation::OpenExistingForWriting, "Plaudrix.exe", 32},
         InstallResult::failed(32, CopyStep::CreateDestination),
         false},
        {{Operation::Read, ".ex_", 23}, InstallResult::failed(23, CopyStep::ReadBlock), false},
        {{Operation::Write, ".~1", 29}, InstallResult::failed(29, CopyStep::WriteBlock), false},
        {{Operation::Write, ".~1", noError},
         InstallResult::failed(diskWriteError, CopyStep::WriteBlock),
         false},
        {{Operation::Close, ".~1", 29},
         InstallResult::failed(29, CopyStep::CloseDestination),
         false},
        {{Operation::Replace, "Plaudrix.exe", 32},
         InstallResult::failed(32, CopyStep::CloseDestination),
         false},
        {{Operation::Close, ".ex_", 6}, InstallResult::failed(6, CopyStep::CloseSource), true},
    };
    const std::string fresh = contentOfSize(5000, 'n');
    const std::string old = contentOfSize(7000, 'o');
    writeFile(source, fresh);
    for (const Case& c : cases) {
        SCOPED_TRACE("fault at " + c.fault.pathEnding + " number " + std::to_string(c.fault.error));
        // Written anew for each case, since a replaced destination would otherwise carry over. The
        // old file is 2000 bytes longer than the fresh one, so a partial overwrite would show as
        // well.
        writeFile(destination, old);
        RecordingFileServices files(real, {c.fault});
        EXPECT_EQ(copyFileBlockwise(files, ansiText(destination), ansiText(source)), c.expected);
        EXPECT_EQ(files.openFiles, 0);
        EXPECT_TRUE(hasContent(destination, c.replaced ? fresh : old));
        // The names show that no temporary was left behind, whichever step failed.
        EXPECT_EQ(namesIn(scratch.path()),
                  (std::vector<std::string>{"Plaudrix.ex_", "Plaudrix.exe"}));
    }
}

TEST_F(CopyFaultsTest, AFailedCopyRemovesOnlyItsOwnTemporary) {
    // Files of the user's that look like temporaries of the copy are neither written nor removed.
    const fs::path usersFirst = scratch.path() / "Plaudrix.exe.~1";
    const fs::path usersSecond = scratch.path() / "Plaudrix.exe.~2";
    writeFile(usersFirst, "erste");
    writeFile(usersSecond, "zweite");
    writeFile(source, contentOfSize(5000, 'n'));
    // The names ending in 1 and 2 are taken, so the copy moves on to .~3, and the fault is set
    // there. Had it written to one of the others, the fault would not strike and the copy would
    // succeed.
    RecordingFileServices files(real, {{Operation::Write, ".~3", 29}});
    EXPECT_EQ(copyFileBlockwise(files, ansiText(destination), ansiText(source)),
              InstallResult::failed(29, CopyStep::WriteBlock));
    EXPECT_TRUE(hasContent(usersFirst, "erste"));
    EXPECT_TRUE(hasContent(usersSecond, "zweite"));
    // No destination existed before, so none may appear after the failure.
    EXPECT_EQ(namesIn(scratch.path()),
              (std::vector<std::string>{"Plaudrix.ex_", "Plaudrix.exe.~1", "Plaudrix.exe.~2"}));
}

} // namespace
