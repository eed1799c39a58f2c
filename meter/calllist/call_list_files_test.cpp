// The platform's real files in a temporary directory: POSIX on the host, Win32 under Wine.
#include "meter/calllist/call_list_files.h"
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_store.h"
#include "meter/calllist/call_list_test_records.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace fs = std::filesystem;

namespace {

// Gives each test a directory of its own under the system's temporary directory and deletes it
// with its contents afterwards.
class PlatformCallListFiles : public ::testing::Test {
protected:
    void SetUp() override {
        auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        // The clock's tick count keeps the directories of separate runs apart. The ä in the name
        // puts a non-ASCII character into the path of every file made here.
        directory = fs::temp_directory_path() /
                    fs::path(u"plaudrix-gespräche-" + fs::path(std::to_string(stamp)).u16string());
        fs::create_directories(directory);
    }
    void TearDown() override { fs::remove_all(directory); }

    CallListPath pathOf(const std::u16string& name) const { return (directory / name).u16string(); }

    static std::string contentsOf(const CallListPath& path) {
        // Binary mode keeps CRLF as two bytes under Windows, so that comparisons see what is
        // really in the file.
        std::ifstream in(fs::path(path), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void write(const CallListPath& path, const std::string& bytes) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // test can open the file right after.
        std::ofstream(fs::path(path), std::ios::binary) << bytes;
    }

    CallListFiles& files = platformCallListFiles();
    fs::path directory;
};

} // namespace

TEST_F(PlatformCallListFiles, OpeningCreatesAMissingFileAndRemovingTakesItAway) {
    CallListPath path = pathOf(u"neu.csv");
    FileProblem problem = FileProblem::None;
    auto file = files.openForAppend(path, problem);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->wasCreated());
    EXPECT_EQ(file->size(), 0u);
    EXPECT_EQ(file->writeAtEnd("abc", problem), 3u);
    EXPECT_TRUE(file->flush());
    EXPECT_EQ(file->size(), 3u);
    // The file object is still alive here; removeCreated has to close it itself before the file
    // can go.
    EXPECT_TRUE(file->removeCreated());
    EXPECT_FALSE(fs::exists(fs::path(path)));
}

TEST_F(PlatformCallListFiles, AnExistingFileIsReadAppendedToAndCutBack) {
    CallListPath path = pathOf(u"alt.csv");
    write(path, "Kopf\r\n");
    FileProblem problem = FileProblem::None;
    auto file = files.openForAppend(path, problem);
    ASSERT_TRUE(file);
    EXPECT_FALSE(file->wasCreated());
    std::string bytes;
    ASSERT_EQ(file->readFromStart(6, bytes), FileProblem::None);
    EXPECT_EQ(bytes, "Kopf\r\n");
    // The read before this one started at the beginning of the file, yet the write must land at
    // its end: 6 bytes and 7 more make the 13 read back below.
    EXPECT_EQ(file->writeAtEnd("Zeile\r\n", problem), 7u);
    ASSERT_EQ(file->readFromStart(13, bytes), FileProblem::None);
    EXPECT_EQ(bytes, "Kopf\r\nZeile\r\n");
    // Cutting to 6 bytes drops "Zeile" with its line end and keeps the first line whole.
    EXPECT_TRUE(file->truncateTo(6));
    EXPECT_EQ(file->writeAtEnd("Ende", problem), 4u) << "writes go to the new end";
    EXPECT_FALSE(file->removeCreated()) << "a file that was there is never deleted";
    EXPECT_EQ(contentsOf(path), "Kopf\r\nEnde");
}

// Sizes and positions beyond 4 GiB need the high word of the platform's calls. The file is
// sparse: only its last bytes take room on the disk.
TEST_F(PlatformCallListFiles, SizesAndPositionsBeyondFourGigabytesKeepTheirHighPart) {
    // This is 4294967306, whose low 32 bits are just 10. A call that lost the high word would
    // therefore report 10 instead of the full size.
    constexpr std::uint64_t beyond = (std::uint64_t{1} << 32) + 10;
    FileProblem problem = FileProblem::None;
    auto file = files.openForAppend(pathOf(u"groß.csv"), problem);
    ASSERT_TRUE(file);
    // The file is new and empty, so truncateTo lengthens it here instead of cutting it.
    ASSERT_TRUE(file->truncateTo(beyond));
    EXPECT_EQ(file->size(), beyond);
    EXPECT_EQ(file->writeAtEnd("end", problem), 3u);
    EXPECT_EQ(file->size(), beyond + 3);
    // Cuts back across the 4 GiB border, where the high word has to become zero again.
    ASSERT_TRUE(file->truncateTo(4));
    EXPECT_EQ(file->size(), 4u);
}

TEST_F(PlatformCallListFiles, AFileOpenForAppendingIsNotOpenedTwice) {
    CallListPath path = pathOf(u"belegt.csv");
    FileProblem problem = FileProblem::None;
    auto first = files.openForAppend(path, problem);
    ASSERT_TRUE(first);
    // The variable first must stay alive up to here, since its open file is what blocks the second
    // opening, even within one process.
    EXPECT_FALSE(files.openForAppend(path, problem));
    EXPECT_EQ(problem, FileProblem::InUse);
    std::string bytes;
    EXPECT_EQ(files.readAtMost(path, 10, bytes), FileProblem::None) << "reading is still allowed";
}

TEST_F(PlatformCallListFiles, ReadsAtMostOneByteBeyondTheLimit) {
    CallListPath path = pathOf(u"lang.csv");
    // The file is twice as long as the first limit and shorter than the second. The first read
    // stops at 100000 + 1 bytes, the second ends with the file at 200000.
    write(path, std::string(200000, 'z'));
    std::string bytes;
    ASSERT_EQ(files.readAtMost(path, 100000, bytes), FileProblem::None);
    EXPECT_EQ(bytes.size(), 100001u);
    ASSERT_EQ(files.readAtMost(path, 300000, bytes), FileProblem::None);
    // The same string is used again, so this size also shows that the second read replaces the
    // earlier bytes; appending would give 300001.
    EXPECT_EQ(bytes.size(), 200000u);
}

TEST_F(PlatformCallListFiles, NamesWhatStandsInTheWay) {
    std::string bytes;
    FileProblem problem = FileProblem::None;
    EXPECT_EQ(files.readAtMost(pathOf(u"fehlt.csv"), 10, bytes), FileProblem::NotFound);
    // Opening creates a missing file but not a missing directory, so this fails although the name
    // itself would be free.
    EXPECT_FALSE(files.openForAppend(pathOf(u"kein/Verzeichnis.csv"), problem));
    EXPECT_EQ(problem, FileProblem::NotFound);
    // The path is the test's directory itself, which exists but cannot be opened as a file.
    EXPECT_FALSE(files.openForAppend(directory.u16string(), problem));
    EXPECT_EQ(problem, FileProblem::AccessDenied);
}

// Umlauts and characters outside Windows-1252 in the name reach the file system intact.
TEST_F(PlatformCallListFiles, SavesAndLoadsUnderAnyName) {
    // The Cyrillic letters have no code in Windows-1252, while ä and the euro sign do. A detour
    // through displayPath would turn the Cyrillic ones into question marks.
    CallListPath path = pathOf(u"Gespräche \u0417\u0432\u043E\u043D\u043A\u0438 \u20AC.csv");
    ASSERT_EQ(appendCallRecord(files, path, testcalls::mondayMorning()).result,
              AppendResult::Appended);
    // The first call finds no file and writes the header row before its record; this one must add
    // just its row. The comparison below would show a second header.
    ASSERT_EQ(appendCallRecord(files, path, testcalls::holidayLong()).result,
              AppendResult::Appended);
    EXPECT_EQ(contentsOf(path), formatHeaderRow() + formatCallRow(testcalls::mondayMorning()) +
                                    formatCallRow(testcalls::holidayLong()));
    LoadOutcome loaded = loadCallList(files, path);
    EXPECT_TRUE(loaded.ok) << loaded.message;
    EXPECT_EQ(loaded.records.size(), 2u);
}

TEST_F(PlatformCallListFiles, ANonListIsLeftByteForByte) {
    CallListPath path = pathOf(u"brief.txt");
    // The text is not the header row of a call list, so the append has to be refused before
    // anything is written.
    const std::string letter = "Sehr geehrte Damen und Herren,\n";
    write(path, letter);
    EXPECT_EQ(appendCallRecord(files, path, testcalls::mondayMorning()).result,
              AppendResult::NotACallList);
    EXPECT_EQ(contentsOf(path), letter);
}

// The .bak case differs in length alone. The last case guards the exception for 0xF7, which lies
// 0x20 above 0xD7 just as a small letter lies above its capital.
TEST(CallListPaths, TheSameFileWhateverTheCaseOfItsLettersAndItsSlashes) {
    struct Case {
        CallListPath a, b;
        bool same;
    } cases[] = {
        {u"C:\\Listen\\Gespräche.csv", u"c:/listen/GESPRÄCHE.CSV", true},
        {u"C:\\Listen\\a.csv", u"C:\\Listen\\a.csv", true},
        {u"C:\\Listen\\a.csv", u"C:\\Listen\\b.csv", false},
        {u"C:\\Listen\\a.csv", u"C:\\Listen\\a.csv.bak", false},
        {u"C:\\x\u00F7.csv", u"C:\\x\u00D7.csv", false}, // division and multiplication sign
    };
    for (const Case& c : cases)
        EXPECT_EQ(sameListPath(c.a, c.b), c.same) << displayPath(c.a) << " " << displayPath(c.b);
}
