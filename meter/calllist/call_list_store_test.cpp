#include "charset/cp1252_literal.h"
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_reader.h"
#include "meter/calllist/call_list_store.h"
#include "meter/calllist/call_list_test_records.h"
#include "meter/calllist/memory_call_list_files.h"

#include <gtest/gtest.h>

namespace {

const CallListPath listPath = u"C:\\Gespräche\\Gespraeche.csv";

// Compares byte by byte, so an expected part with an umlaut has to go through _cp1252 like the
// message itself; plain ASCII parts can do without.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class CallListStore : public ::testing::Test {
protected:
    AppendOutcome save(const CallRecord& record) {
        return appendCallRecord(files, listPath, record);
    }
    // Indexing the map creates an empty file if there is none. A test that needs the file to be
    // absent, or checks that it is, must look at files.files instead.
    std::string& listFile() { return files.files[listPath]; }

    MemoryCallListFiles files;
    const CallRecord call = testcalls::mondayMorning();
    // Must stay below call, because members are initialised in the order they are declared and the
    // row is made from it.
    const std::string row = formatCallRow(call);
};

} // namespace

TEST_F(CallListStore, ANewFileGetsTheHeaderAndTheRow) {
    AppendOutcome outcome = save(call);
    EXPECT_EQ(outcome.result, AppendResult::Appended);
    EXPECT_TRUE(outcome.message.empty());
    EXPECT_EQ(listFile(), formatHeaderRow() + row);
}

TEST_F(CallListStore, AnEmptyFileGetsTheHeaderAndTheRow) {
    // Puts an existing file of zero bytes into the map, so opening it reports wasCreated() as
    // false, yet the header is still due.
    listFile() = "";
    EXPECT_EQ(save(call).result, AppendResult::Appended);
    EXPECT_EQ(listFile(), formatHeaderRow() + row);
}

TEST_F(CallListStore, AnExistingListIsOnlyAppendedTo) {
    const std::string before = formatHeaderRow() + formatCallRow(testcalls::holidayLong());
    listFile() = before;
    ASSERT_EQ(save(call).result, AppendResult::Appended);
    ASSERT_EQ(save(testcalls::acrossMidnight()).result, AppendResult::Appended);
    EXPECT_EQ(listFile(), before + row + formatCallRow(testcalls::acrossMidnight()));
    EXPECT_EQ(readCallList(listFile()).records.size(), 3u);
}

// The call is recognised by its row as written, whatever hundredths or weekday it was read
// with; the file stays as it was.
TEST_F(CallListStore, RefusesACallTheListHoldsAlready) {
    const std::string before = formatHeaderRow() + row + formatCallRow(testcalls::holidayLong());
    listFile() = before;
    CallRecord again = call;
    // Neither value is part of the written row: 42 hundredths become 77 and day number 1 becomes
    // 6, yet the row text stays the same.
    again.startClock.hundredths = 77;
    again.stopDate.dayOfWeek = 6;
    AppendOutcome outcome = save(again);
    EXPECT_EQ(outcome.result, AppendResult::AlreadyListed);
    EXPECT_TRUE(contains(outcome.message, "steht schon in der Gesprächsliste"_cp1252))
        << outcome.message;
    EXPECT_EQ(listFile(), before);

    CallRecord later = call;
    // One second is enough to make another row: 09:12:41 instead of 09:12:40. Units and amount
    // stay as they were, so the record is still consistent.
    ++later.stopClock.second;
    EXPECT_EQ(save(later).result, AppendResult::Appended) << "another call";
}

// Lists as spreadsheet programs save them back: the new row follows the last one on a line of
// its own, with the list's own line end and columns, and not a byte before it changes.
TEST_F(CallListStore, AppendsToSpreadsheetListsOnALineOfItsOwn) {
    const std::string calcHeader =
        "\"Startdatum\";\"Startzeit\";\"Stopdatum\";\"Stopzeit\";\"Starttag\";\"Stoptag\";"
        "\"Tarifbereich\";\"Einheiten\";\"Betrag in DM\"\n";
    const std::string calcRow = "01.05.97;10:00:00;01.05.97;11:02:03;\"Samstag/Sonntag/Feiertag\";"
                                "\"Samstag/Sonntag/Feiertag\";\"Fern\";1045;125,4";
    std::string crlfRow = formatCallRow(testcalls::holidayLong());
    const std::string lastRow = crlfRow.substr(0, crlfRow.size() - 2);
    const std::string lfRow = formatCallRow(call, "\n", CallListColumns::WithoutDuration);
    const std::string calcHeaderWithDuration =
        calcHeader.substr(0, calcHeader.size() - 1) + ";\"Dauer\"\n";
    const std::string macList = std::string(callListHeader) + "\r" + lastRow;
    const std::size_t macLength = row.size() - 2;
    struct Case {
        const char* what;
        std::string file;
        std::string appended;
    } cases[] = {
        {"CRLF, no line end after the last row", formatHeaderRow() + lastRow, "\r\n" + row},
        {"Calc: LF, no line end after the last row", calcHeader + calcRow, "\n" + lfRow},
        {"Calc: LF after the last row", calcHeader + calcRow + "\n", lfRow},
        {"Calc, a list with durations", calcHeaderWithDuration + calcRow + ";01:02:03",
         "\n" + formatCallRow(call, "\n")},
        {"a carriage return alone after the last row", formatHeaderRow() + lastRow + "\r",
         "\n" + row},
        {"Excel for the Mac: CR after the last row", macList + "\r",
         row.substr(0, macLength) + "\r"},
        {"Excel for the Mac: no line end after the last row", macList,
         "\r" + row.substr(0, macLength) + "\r"},
        {"Excel: a note column and empty rows at the end",
         std::string(callListHeader) + ";Notiz\r\n" + lastRow + ";\"Oma; lang\"\r\n;;;;;;;;;\r\n",
         row},
    };
    for (const Case& c : cases) {
        listFile() = c.file;
        ASSERT_EQ(save(call).result, AppendResult::Appended) << c.what;
        EXPECT_EQ(listFile(), c.file + c.appended) << c.what;
        CallListReading reading = readCallList(listFile());
        ASSERT_TRUE(reading.ok()) << c.what << ": " << describeFault(reading);
        ASSERT_EQ(reading.records.size(), 2u) << c.what;
        EXPECT_EQ(reading.records[1].startClock, (ClockReading{9, 5, 7, 0})) << c.what;
    }

    // A call Calc wrote with a two-digit year is the same call.
    listFile() = calcHeader + calcRow;
    EXPECT_EQ(save(testcalls::holidayLong()).result, AppendResult::AlreadyListed);
    EXPECT_EQ(listFile(), calcHeader + calcRow);
}

TEST_F(CallListStore, RefusesAndLeavesAloneWhatIsNoReadableList) {
    struct Case {
        const char* what;
        std::string file;
        AppendResult result;
        std::string message;
    } cases[] = {
        {"a letter", "Lieber Herr Meier,\r\nanbei die Rechnung.\r\n", AppendResult::NotACallList,
         "Die Datei ist keine Gesprächsliste und bleibt, wie sie ist."_cp1252},
        {"binary",
         std::string("\x7F"
                     "ELF\2\1\1\0\0\0",
                     10),
         AppendResult::NotACallList, "Die erste Zeile ist nicht die Kopfzeile"},
        {"a list with a bad row", formatHeaderRow() + row + "06.01.1997;kaputt\r\n" + row,
         AppendResult::DamagedList, "fehlerhaft und bleibt, wie sie ist. Zeile 3: "},
        {"a list with a huge line", formatHeaderRow() + std::string(100000, '9') + "\r\n",
         AppendResult::DamagedList, "Zeile 2: Die Zeile ist länger als 256 Zeichen."_cp1252},
        {"a file above the size limit", std::string(maxCallListBytes + 1, 'x'),
         AppendResult::NotACallList, "größer als 4 MB"_cp1252},
    };
    for (const Case& c : cases) {
        listFile() = c.file;
        AppendOutcome outcome = save(call);
        EXPECT_EQ(outcome.result, c.result) << c.what;
        EXPECT_TRUE(outcome.message.starts_with("Das Gespräch wurde nicht gespeichert."_cp1252))
            << c.what;
        EXPECT_TRUE(contains(outcome.message, c.message)) << c.what << ": " << outcome.message;
        EXPECT_EQ(listFile(), c.file) << c.what;
    }
}

// Filled with calls and then with empty lines up to one byte short of room for the row.
TEST_F(CallListStore, RefusesARowThatWouldTakeTheListPastItsLimit) {
    const std::string filler = formatCallRow(testcalls::holidayLong());
    std::string full = formatHeaderRow();
    while (full.size() + filler.size() + row.size() <= maxCallListBytes)
        full += filler;
    full.resize(maxCallListBytes + 1 - row.size(), '\n');
    listFile() = full;
    AppendOutcome outcome = save(call);
    EXPECT_EQ(outcome.result, AppendResult::ListFull);
    EXPECT_EQ(listFile(), full);

    full.pop_back();
    listFile() = full;
    EXPECT_EQ(save(call).result, AppendResult::Appended);
    EXPECT_EQ(listFile().size(), maxCallListBytes);
}

// A list written before the duration was kept stays a list of nine columns: Speichern appends
// rows of nine, whose duration is then the time between the readings as for every row of it,
// and knows a call it holds by those nine fields.
TEST_F(CallListStore, AListWithoutDurationsGetsRowsOfItsNineColumns) {
    const CallRecord overTheChange = testcalls::overTheEndOfSummerTime();
    const std::string oldList = std::string(callListHeaderWithoutDuration) + "\r\n" +
                                formatCallRow(call, "\r\n", CallListColumns::WithoutDuration);
    listFile() = oldList;
    ASSERT_EQ(save(overTheChange).result, AppendResult::Appended);
    EXPECT_EQ(listFile(),
              oldList + formatCallRow(overTheChange, "\r\n", CallListColumns::WithoutDuration));
    CallListReading reading = readCallList(listFile());
    ASSERT_EQ(reading.records.size(), 2u);
    EXPECT_EQ(reading.records[1].durationSeconds, 3 * 3600) << "the readings lie three hours apart";
    EXPECT_EQ(save(overTheChange).result, AppendResult::AlreadyListed);

    listFile() = formatHeaderRow();
    ASSERT_EQ(save(overTheChange).result, AppendResult::Appended);
    ASSERT_EQ(readCallList(listFile()).records.size(), 1u);
    EXPECT_EQ(readCallList(listFile()).records[0].durationSeconds, 4 * 3600);
}

// Wherever the write stops, and also when only the flush fails, the file is as before.
TEST_F(CallListStore, AFailedWriteLeavesTheFileAsBefore) {
    const std::string before = formatHeaderRow() + formatCallRow(testcalls::holidayLong());
    for (std::size_t stop : {std::size_t{0}, std::size_t{1}, row.size() / 2, row.size() - 1}) {
        listFile() = before;
        files.faults.writeStopsAfter = stop;
        AppendOutcome outcome = save(call);
        EXPECT_EQ(outcome.result, AppendResult::WriteFailed) << stop;
        EXPECT_TRUE(contains(outcome.message, "Der Datenträger ist voll."_cp1252))
            << outcome.message;
        EXPECT_TRUE(contains(outcome.message, "Die Datei ist unverändert."_cp1252))
            << outcome.message;
        EXPECT_EQ(listFile(), before) << stop;
    }
    // The reset lifts the write limit; the whole row then reaches the file before the flush fails,
    // so a complete row has to be cut off again.
    files.faults = {};
    files.faults.flushFails = true;
    listFile() = before;
    EXPECT_EQ(save(call).result, AppendResult::WriteFailed);
    EXPECT_EQ(listFile(), before);
}

// A full disk under Wine refuses to set the end of a file even where it is: a write that
// added nothing leaves the file unchanged, and the message says so.
TEST_F(CallListStore, AWriteThatAddedNothingNeedsNothingPutBack) {
    const std::string before = formatHeaderRow() + formatCallRow(testcalls::holidayLong());
    listFile() = before;
    files.faults.writeStopsAfter = 0;
    files.faults.keepingTheSizeFails = true;
    AppendOutcome outcome = save(call);
    EXPECT_EQ(outcome.result, AppendResult::WriteFailed);
    EXPECT_TRUE(contains(outcome.message, "Der Datenträger ist voll. Die Datei ist "
                                          "unverändert."_cp1252))
        << outcome.message;
    EXPECT_EQ(listFile(), before);
}

TEST_F(CallListStore, AFailedWriteIntoANewFileLeavesNoFileBehind) {
    files.faults.writeStopsAfter = 20;
    EXPECT_EQ(save(call).result, AppendResult::WriteFailed);
    // Asks the map with count() because listFile() would itself create the missing entry.
    EXPECT_EQ(files.files.count(listPath), 0u);
}

TEST_F(CallListStore, SaysSoWhenTheFileCouldNotBePutBack) {
    listFile() = formatHeaderRow();
    files.faults.writeStopsAfter = 10;
    files.faults.truncateFails = true;
    AppendOutcome outcome = save(call);
    EXPECT_EQ(outcome.result, AppendResult::RestoreFailed);
    EXPECT_TRUE(contains(outcome.message, "nicht wiederherstellen")) << outcome.message;

    // With no file in the map the append creates one, and the way back is removeCreated instead of
    // truncateTo; the ten-byte write limit is still in force.
    files.files.clear();
    files.faults.removeFails = true;
    EXPECT_EQ(save(call).result, AppendResult::RestoreFailed);
}

TEST_F(CallListStore, ReportsFilesThatCannotBeOpenedOrRead) {
    files.faults.openFails = FileProblem::InUse;
    AppendOutcome outcome = save(call);
    EXPECT_EQ(outcome.result, AppendResult::OpenFailed);
    EXPECT_EQ(outcome.message,
              "Das Gespräch wurde nicht gespeichert. Die Datei läßt sich nicht öffnen. "
              "Die Datei wird gerade von einem anderen Programm benutzt."_cp1252);

    files.faults = {};
    listFile() = formatHeaderRow();
    files.faults.readFails = FileProblem::Other;
    EXPECT_EQ(save(call).result, AppendResult::ReadFailed);
    files.faults = {};
    files.faults.sizeFails = true;
    EXPECT_EQ(save(call).result, AppendResult::ReadFailed);
    EXPECT_EQ(listFile(), formatHeaderRow());
}

TEST_F(CallListStore, AnInconsistentCallIsNotWrittenAtAll) {
    CallRecord broken = call;
    // Four units cost 48 Pfennig, so 50 contradicts them.
    broken.amountPfennig = 50;
    AppendOutcome outcome = save(broken);
    EXPECT_EQ(outcome.result, AppendResult::InvalidCall);
    // The count proves the record was refused before the file was opened, since even a failed open
    // would be counted.
    EXPECT_EQ(files.appendOpens, 0);
    EXPECT_TRUE(files.files.empty());
}

TEST_F(CallListStore, LoadsAListAndExplainsWhyNot) {
    listFile() = formatHeaderRow() + row + row;
    LoadOutcome loaded = loadCallList(files, listPath);
    EXPECT_TRUE(loaded.ok);
    EXPECT_EQ(loaded.records.size(), 2u);
    EXPECT_TRUE(loaded.message.empty());

    struct Case {
        std::string file;
        std::string message;
    } cases[] = {
        {formatHeaderRow() + row + "x;y\r\n", "Die Gesprächsliste ist fehlerhaft. Zeile 3: Die "
                                              "Zeile hat 2 statt 10 durch Semikolon getrennte "
                                              "Felder."_cp1252},
        {"", "Die Datei ist keine Gesprächsliste. Die Datei ist leer."_cp1252},
        {std::string(maxCallListBytes + 1, '\n'),
         "Die Datei ist keine Gesprächsliste. Die Datei ist größer als 4 MB"_cp1252},
    };
    for (const Case& c : cases) {
        listFile() = c.file;
        LoadOutcome outcome = loadCallList(files, listPath);
        EXPECT_FALSE(outcome.ok);
        EXPECT_TRUE(outcome.records.empty());
        EXPECT_TRUE(outcome.message.starts_with(c.message)) << outcome.message;
        EXPECT_EQ(listFile(), c.file);
    }
    EXPECT_EQ(
        loadCallList(files, u"C:\\fehlt.csv").message,
        "Die Datei läßt sich nicht öffnen. Die Datei oder ihr Verzeichnis gibt es nicht."_cp1252);
}
