// The installation procedure on the real file system, through the Win32 file services.
#include "charset/cp1252_literal.h"
#include "install/procedure/install_files.h"
#include "install/procedure/test_files.h"
#include "install/procedure/win32_file_services.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

const std::vector<std::string> installedNames = {"Plaudrix.exe", "QZhelp.hlp", "file_id.diz"};

// Gives each test its own medium directory holding the three source files, and runs the installer
// against the real file system.
class InstallFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(medium);
        // 5000 bytes take three blocks (2048 + 2048 + 904), 3000 take two, and 120 fit in one.
        // Each file has its own letter, so mixed-up copies would fail the comparison.
        writeFile(medium / "Plaudrix.ex_", contentOfSize(5000, 'a'));
        writeFile(medium / "QZhelp.hl_", contentOfSize(3000, 'b'));
        writeFile(medium / "file_id.diz", contentOfSize(120, 'c'));
    }

    InstallResult install(const std::string& targetText) {
        return installFiles(files, targetText, ansiText(medium));
    }

    // Every file of the table is in `target`, byte for byte as on the medium.
    void expectInstalledIn(const fs::path& target) {
        for (const InstallFileRow& row : InstallFileTable) {
            EXPECT_TRUE(hasContent(target / row.destinationName, readFile(medium / row.sourceName)))
                << row.destinationName << " in " << target.string();
        }
    }

    // Must stay declared before medium, whose initializer calls scratch.path(); members are
    // initialized in the order of their declaration.
    ScratchDirectory scratch;
    fs::path medium = scratch.path() / "medium";
    Win32FileServices files;
};

// The list of names is compared as a whole, so a temporary file left in the target would fail the
// test as surely as a missing copy.
TEST_F(InstallFilesTest, CreatesAMissingTargetAndCopiesTheThreeFiles) {
    const fs::path target = scratch.path() / "plaudrix";
    EXPECT_EQ(install(ansiText(target)), InstallResult::success());
    expectInstalledIn(target);
    EXPECT_EQ(namesIn(target),
              (std::vector<std::string>{"Plaudrix.exe", "QZhelp.hlp", "file_id.diz"}));
}

// The old files of 9000 bytes are longer than any of the new ones, so a copy written over them
// without shortening them would keep a tail of 'z'.
TEST_F(InstallFilesTest, KeepsAnExistingTargetAndRewritesItsFilesToTheirExactLength) {
    const fs::path target = scratch.path() / "plaudrix";
    fs::create_directory(target);
    for (const std::string& name : installedNames)
        writeFile(target / name, contentOfSize(9000, 'z'));
    writeFile(target / "notizen.txt", "bleibt");

    EXPECT_EQ(install(ansiText(target)), InstallResult::success());
    expectInstalledIn(target);
    EXPECT_TRUE(hasContent(target / "notizen.txt", "bleibt"));
    // Four entries are the three installed files and notizen.txt.
    EXPECT_EQ(namesIn(target).size(), 4u) << "no temporary file may stay behind";
}

TEST_F(InstallFilesTest, CopiesSourcesOfEveryBlockShapeExactly) {
    const fs::path target = scratch.path() / "plaudrix";
    fs::create_directory(target);
    // The sizes lie around the block limit: nothing at all, a single byte, one byte short of a
    // block, exactly one block, exactly two, and two with a rest of 904. After a whole number of
    // blocks the end shows only in a further read that returns zero bytes.
    for (const std::size_t size : {0u, 1u, 2047u, 2048u, 4096u, 2u * 2048u + 904u}) {
        writeFile(medium / "Plaudrix.ex_", contentOfSize(size, 's'));
        // The old file is 3000 bytes longer than the new one in every round, so the exact length
        // is tested each time.
        writeFile(target / "Plaudrix.exe", contentOfSize(size + 3000, 'o'));
        EXPECT_EQ(install(ansiText(target)), InstallResult::success()) << size << " bytes";
        EXPECT_TRUE(hasContent(target / "Plaudrix.exe", contentOfSize(size, 's')))
            << size << " bytes";
    }
}

// One way for the first copy to fail. The expected result names both the error number and the
// step, so a failure at another step does not pass.
struct FailureCase {
    const char* what;
    // Prepares the scratch directory and gives the target text.
    std::function<std::string(const fs::path& scratch)> prepare;
    InstallResult expected;
    // Checks that what was there before is as it was.
    std::function<void(const fs::path& scratch)> untouched;
};

// In all four cases the source opens and the destination is what fails, hence CreateDestination
// throughout. The lambdas that capture by reference use old, which must therefore outlive the loop
// below.
TEST_F(InstallFilesTest, FailsAtTheFirstCopyWithTheDosNumberAndChangesNothing) {
    const std::string old = contentOfSize(700, 'o');
    const FailureCase cases[] = {
        {"a target whose parent is missing",
         [](const fs::path& s) { return ansiText(s / "a" / "b"); },
         InstallResult::failed(pathNotFound, CopyStep::CreateDestination),
         [](const fs::path& s) { EXPECT_FALSE(fs::exists(s / "a")); }},
        {"a target that names an ordinary file",
         [&](const fs::path& s) {
             // The file makes findEntry true, so no directory is created, and the copy then fails
             // because its path leads through an ordinary file.
             writeFile(s / "plaudrix", old);
             return ansiText(s / "plaudrix");
         },
         InstallResult::failed(pathNotFound, CopyStep::CreateDestination),
         [&](const fs::path& s) { EXPECT_TRUE(hasContent(s / "plaudrix", old)); }},
        {"a read-only destination",
         [&](const fs::path& s) {
             fs::create_directory(s / "plaudrix");
             writeFile(s / "plaudrix" / "Plaudrix.exe", old);
             // The probe for writing is refused, so the copy stops before it creates a temporary
             // file; the check of the names below confirms that none is left.
             makeReadOnly(s / "plaudrix" / "Plaudrix.exe");
             return ansiText(s / "plaudrix");
         },
         InstallResult::failed(accessDenied, CopyStep::CreateDestination),
         [&](const fs::path& s) {
             EXPECT_TRUE(hasContent(s / "plaudrix" / "Plaudrix.exe", old));
             EXPECT_EQ(namesIn(s / "plaudrix"), std::vector<std::string>{"Plaudrix.exe"});
         }},
        {"a destination that is a directory",
         [&](const fs::path& s) {
             // Here the directory bears the name of the program file itself. It cannot be opened
             // for writing, which is reported as accessDenied and not as a missing file.
             fs::create_directories(s / "plaudrix" / "Plaudrix.exe");
             return ansiText(s / "plaudrix");
         },
         InstallResult::failed(accessDenied, CopyStep::CreateDestination),
         [&](const fs::path& s) {
             EXPECT_EQ(namesIn(s / "plaudrix"), std::vector<std::string>{"Plaudrix.exe"});
         }},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh directory for each case, since several cases use the name plaudrix and would
        // otherwise meet each other's remains.
        ScratchDirectory place(scratch.path());
        EXPECT_EQ(install(c.prepare(place.path())), c.expected);
        c.untouched(place.path());
    }
}

// The table is worked through in order: the program is copied, the help file fails when its source
// is opened, and the description is never reached. The old help survives because its destination
// has not been touched by then.
TEST_F(InstallFilesTest, AMissingHelpFileStopsAfterTheProgramAndLeavesTheOldHelp) {
    fs::remove(medium / "QZhelp.hl_");
    const fs::path target = scratch.path() / "plaudrix";
    fs::create_directory(target);
    writeFile(target / "QZhelp.hlp", "alte Hilfe");

    EXPECT_EQ(install(ansiText(target)), InstallResult::failed(fileNotFound, CopyStep::OpenSource));
    EXPECT_TRUE(hasContent(target / "Plaudrix.exe", readFile(medium / "Plaudrix.ex_")));
    EXPECT_TRUE(hasContent(target / "QZhelp.hlp", "alte Hilfe"));
    EXPECT_FALSE(fs::exists(target / "file_id.diz"));
}

// The copies are new files with normal attributes, so the read-only attribute of the sources must
// not carry over. Otherwise a second installation would fail at the probe for writing.
TEST_F(InstallFilesTest, InstallsFromAReadOnlyMediumAndTheCopiesAreWritable) {
    for (const InstallFileRow& row : InstallFileTable)
        makeReadOnly(medium / row.sourceName);
    const fs::path target = scratch.path() / "plaudrix";
    EXPECT_EQ(install(ansiText(target)), InstallResult::success());
    expectInstalledIn(target);
    for (const std::string& name : installedNames)
        EXPECT_FALSE(isReadOnly(target / name)) << name;
}

TEST_F(InstallFilesTest, UsesATargetOfUpTo149CharactersInFull) {
    // The parent exists; the installer creates the last level, 149 characters in all.
    fs::path parent = scratch.path();
    // Each pass adds 12 characters, the separator and the 11 letters of the name.
    while (ansiText(parent).size() < 149 - 12)
        parent /= "verzeichnis";
    fs::create_directories(parent);
    // The further 1 is the separator before the leaf: a parent of 140 characters gets a leaf of 8,
    // and 140 + 1 + 8 is 149.
    const std::string leaf(149 - ansiText(parent).size() - 1, 'p');
    const fs::path target = parent / leaf;
    ASSERT_EQ(ansiText(target).size(), 149u);

    EXPECT_EQ(install(ansiText(target)), InstallResult::success());
    expectInstalledIn(target);
    EXPECT_EQ(namesIn(parent), std::vector<std::string>{leaf}) << "nothing under a shorter path";
}

// The target goes in as Windows-1252 bytes but is looked up by its wide name, so a wrong
// conversion on the way would leave the expected directory missing.
TEST_F(InstallFilesTest, HandsUmlautsToTheFileSystemUnchanged) {
    const std::string targetText = scratch.text() + "\\Plaudrix für Groß und Klein"_cp1252;
    EXPECT_EQ(install(targetText), InstallResult::success());
    expectInstalledIn(scratch.path() / L"Plaudrix für Groß und Klein");
}

TEST_F(InstallFilesTest, LeavesAStaleTemporaryOfAnotherCopyAlone) {
    const fs::path target = scratch.path() / "plaudrix";
    fs::create_directory(target);
    // This is the name the first attempt would use for the program. It is taken, so the copy has
    // to move on to ".~2" and may neither overwrite nor remove this file.
    writeFile(target / "Plaudrix.exe.~1", "fremd");
    EXPECT_EQ(install(ansiText(target)), InstallResult::success());
    expectInstalledIn(target);
    EXPECT_TRUE(hasContent(target / "Plaudrix.exe.~1", "fremd"));
}

// Tests on the scratch drive, whose root they may fill.
class ScratchDriveTest : public InstallFilesTest {
protected:
    // With the variable unset the tests are skipped, but a drive that is named and cannot be used
    // is a failure, so a broken setup does not pass as a skip. The base SetUp runs only once a
    // drive is found.
    void SetUp() override {
        const std::optional<fs::path> drive = mappedDrive("PLAUDRIX_SCRATCH_DRIVE");
        if (!drive) {
            ASSERT_EQ(std::getenv("PLAUDRIX_SCRATCH_DRIVE"), nullptr)
                << "the scratch drive is named but not mapped";
            GTEST_SKIP() << "no scratch drive: run through ctest, which maps it";
        }
        root = *drive;
        // Listing a drive's root fails under Wine, so the entries the tests make are named.
        for (const std::string& name : installedNames)
            removeTree(root / name);
        removeTree(root / "SETUP");
        InstallFilesTest::SetUp();
        previous = fs::current_path();
    }
    // previous is still empty if SetUp ended early; the current directory has not been changed
    // then and needs no restoring.
    void TearDown() override {
        if (!previous.empty())
            fs::current_path(previous);
    }

    fs::path root;
    fs::path previous;
};

// The empty target turns into the prefix "\", which means the root of whichever drive is current.
// The medium is therefore copied onto the scratch drive and made the current directory before the
// installation starts.
TEST_F(ScratchDriveTest, AnEmptyTargetInstallsIntoTheRootOfTheCurrentDrive) {
    ScratchDirectory medium2(root);
    for (const InstallFileRow& row : InstallFileTable)
        fs::copy_file(medium / row.sourceName, medium2.path() / row.sourceName);
    fs::current_path(medium2.path());
    const std::string source = currentSourceDirectory(files);

    EXPECT_EQ(installFiles(files, "", source), InstallResult::success());
    expectInstalledIn(root);
}

TEST_F(ScratchDriveTest, ARootTargetGetsNoFurtherBackslash) {
    const std::string rootText = ansiText(root);
    // A root such as "X:\" has three characters. The test says something only if the text already
    // ends with the backslash.
    ASSERT_EQ(rootText.size(), 3u);
    EXPECT_EQ(install(rootText), InstallResult::success());
    expectInstalledIn(root);
}

// Both forms matter to withTrailingBackslash: the root comes with its backslash and is kept, while
// a directory below it comes without one and gets it there.
TEST_F(ScratchDriveTest, TheSourceDirectoryHasABackslashOnlyAtTheRoot) {
    fs::current_path(root);
    EXPECT_EQ(currentSourceDirectory(files), ansiText(root));

    fs::create_directory(root / "SETUP");
    fs::current_path(root / "SETUP");
    EXPECT_EQ(currentSourceDirectory(files), ansiText(root) + "SETUP");
}

// Needs a drive with less than 1 MiB free, the size of the source. Whether the write reports an
// error or merely takes too few bytes, the result is diskWriteError at WriteBlock. The old file
// stays because the replacement is never reached, and the partial temporary file is removed.
TEST_F(InstallFilesTest, AFullDiskFailsAtTheWriteAndKeepsTheOldFile) {
    const std::optional<fs::path> drive = mappedDrive("PLAUDRIX_FULL_DRIVE");
    if (!drive) {
        GTEST_SKIP() << "no small file system mapped as a drive: mounting a tmpfs needs root "
                        "(see scratch_drives.sh)";
    }
    ScratchDirectory target(*drive);
    const std::string old = contentOfSize(1000, 'o');
    writeFile(target.path() / "Plaudrix.exe", old);
    writeFile(medium / "Plaudrix.ex_", contentOfSize(1024 * 1024, 'a'));

    EXPECT_EQ(install(target.text()), InstallResult::failed(diskWriteError, CopyStep::WriteBlock));
    EXPECT_TRUE(hasContent(target.path() / "Plaudrix.exe", old));
    EXPECT_EQ(namesIn(target.path()), std::vector<std::string>{"Plaudrix.exe"});
}

} // namespace
