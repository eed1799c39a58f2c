#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_reader.h"
#include "meter/calllist/call_list_test_records.h"
#include "meter/calllist/call_list_totals.h"
#include "meter/calllist/cp1252_literal.h"

#include <gtest/gtest.h>

namespace {

const std::string header = formatHeaderRow();
const std::string goodRow =
    "06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48\r\n";

CallRecord withoutHundredths(CallRecord record) {
    record.startClock.hundredths = 0;
    record.stopClock.hundredths = 0;
    return record;
}

} // namespace

TEST(CallListReader, ReadsBackWhatWasWritten) {
    std::vector<CallRecord> calls = {testcalls::mondayMorning(), testcalls::acrossMidnight(),
                                     testcalls::holidayLong()};
    std::string file = formatHeaderRow();
    for (const CallRecord& call : calls)
        file += formatCallRow(call);

    CallListReading reading = readCallList(file);

    ASSERT_TRUE(reading.ok()) << describeFault(reading);
    ASSERT_EQ(reading.records.size(), calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(reading.records[i], withoutHundredths(calls[i])) << "call " << i;
}

TEST(CallListReader, AHeaderAloneIsAnEmptyList) {
    for (std::string file : {header, std::string(callListHeader)}) {
        CallListReading reading = readCallList(file);
        EXPECT_TRUE(reading.ok());
        EXPECT_TRUE(reading.records.empty());
    }
}

// What editors and spreadsheet programs make of a list when they save it again.
TEST(CallListReader, AcceptsWhatOtherProgramsWriteBack) {
    const std::string lfRow = "06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48";
    struct Case {
        const char* what;
        std::string file;
        std::int64_t amount;
    } cases[] = {
        {"LF line ends", std::string(callListHeader) + "\n" + lfRow + "\n", 48},
        {"no line end after the last row", header + lfRow, 48},
        {"UTF-8 byte order mark", "\xEF\xBB\xBF" + header + goodRow, 48},
        {"empty lines", header + "\r\n" + goodRow + "\r\n\r\n", 48},
        {"one-digit day, month and hour",
         header + "6.1.1997;9:05:07;6.1.1997;9:12:40;Werktag;Werktag;City;4;0,48\r\n", 48},
        {"one decimal",
         header + "06.01.1997;10:00:00;06.01.1997;10:10:00;Werktag;Werktag;City;20;2,4\r\n", 240},
        {"no decimals",
         header + "06.01.1997;10:00:00;06.01.1997;10:10:00;Werktag;Werktag;City;25;3\r\n", 300},
    };
    for (const Case& c : cases) {
        CallListReading reading = readCallList(c.file);
        ASSERT_TRUE(reading.ok()) << c.what << ": " << describeFault(reading);
        ASSERT_EQ(reading.records.size(), 1u) << c.what;
        EXPECT_EQ(reading.records[0].amountPfennig, c.amount) << c.what;
        EXPECT_EQ(reading.records[0].startDate, (CalendarReading{1997, 1, 6, 1})) << c.what;
    }
}

TEST(CallListReader, NamesTheFaultOfABadRow) {
    struct Case {
        std::string row;
        std::string reason; // a part of the German reason
    } cases[] = {
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4", "8 statt 9"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;", "10 statt 9"},
        {"Hallo", "1 statt 9"},
        {";;;;;;;;", "Startdatum"},
        {"32.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48", "Startdatum"},
        {"29.02.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48", "Startdatum"},
        {"06.01.97;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48", "Startdatum"},
        {"06-01-1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48", "Startdatum"},
        {"06.01.1997;24:00:00;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48", "Startzeit"},
        {"06.01.1997;09:5:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48", "Startzeit"},
        {"06.01.1997;09:05:07;06.01.1997 ;09:12:40;Werktag;Werktag;City;4;0,48", "Stopdatum"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:60;Werktag;Werktag;City;4;0,48", "Stopzeit"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;werktag;Werktag;City;4;0,48", "Starttag"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Sonntag;City;4;0,48", "Stoptag"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;Region 100;4;0,48",
         "Tarifbereich"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;-4;0,48", "Einheiten"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;1000000;0,48", "Einheiten"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0.48", "Dezimalkomma"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,480", "Dezimalkomma"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;,48", "Dezimalkomma"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;DM 0,48", "Dezimalkomma"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,60",
         "Der Betrag 0,60 DM pa\xDFt nicht zu 4 Einheiten (4 \xD7 0,12 DM = 0,48 DM)."},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48\t", "Steuerzeichen"},
        {std::string("06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,4") + '\0',
         "Steuerzeichen"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48\r", "Steuerzeichen"},
        {std::string(257, 'x'), "l\xE4nger als 256 Zeichen"},
    };
    for (const Case& c : cases) {
        CallListReading reading = readCallList(header + goodRow + c.row + "\r\n" + goodRow);
        EXPECT_EQ(reading.fault, CallListFault::BadLine) << c.row;
        EXPECT_EQ(reading.badLine, 3u) << c.row;
        EXPECT_NE(reading.reason.find(c.reason), std::string::npos)
            << c.row << " gave: " << reading.reason;
        EXPECT_TRUE(reading.records.empty());
    }
}

TEST(CallListReader, CountsEveryLineIncludingEmptyOnes) {
    CallListReading reading = readCallList(header + goodRow + "\r\n\n" + goodRow + "kaputt\r\n");
    EXPECT_EQ(reading.badLine, 6u);
    EXPECT_EQ(describeFault(reading), "Zeile 6: Die Zeile hat 1 statt 9 durch Semikolon "
                                      "getrennte Felder.");
}

TEST(CallListReader, TooLongIsTheFirstCheckOfALine) {
    EXPECT_EQ(readCallList(header + std::string(256, 'x')).reason,
              "Die Zeile hat 1 statt 9 durch Semikolon getrennte Felder.");
    EXPECT_EQ(readCallList(header + std::string(257, ';')).reason,
              "Die Zeile ist l\xE4nger als 256 Zeichen.");
}

TEST(CallListReader, RefusesWhatIsNoCallList) {
    struct Case {
        const char* what;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"only a byte order mark", "\xEF\xBB\xBF"},
        {"rows without header", goodRow + goodRow},
        {"another table", "Name;Telefon\r\nMeier;0815\r\n"},
        {"header with a trailing semicolon", std::string(callListHeader) + ";\r\n" + goodRow},
        {"header in other case", "STARTDATUM;STARTZEIT;STOPDATUM;STOPZEIT;STARTTAG;STOPTAG;"
                                 "TARIFBEREICH;EINHEITEN;BETRAG IN DM\r\n"},
        {"binary", std::string("MZ\x90\0\3\0\0\0\4\0\0\0\xFF\xFF\0\0", 16)},
        {"one huge line", std::string(1 << 20, 'A')},
        {"text in UTF-16", std::string("\xFF\xFES\0t\0a\0r\0t\0", 12)},
    };
    for (const Case& c : cases) {
        CallListReading reading = readCallList(c.file);
        EXPECT_EQ(reading.fault, CallListFault::NotACallList) << c.what;
        EXPECT_EQ(reading.badLine, 1u) << c.what;
        EXPECT_FALSE(reading.reason.empty()) << c.what;
    }
    EXPECT_EQ(readCallList("").reason, "Die Datei ist leer.");
}

TEST(CallListReader, RefusesAFileAboveTheSizeLimitUnread) {
    std::string file = header;
    while (file.size() <= maxCallListBytes)
        file += goodRow;
    CallListReading reading = readCallList(file);
    EXPECT_EQ(reading.fault, CallListFault::TooLarge);
    EXPECT_EQ(describeFault(reading), callListTooLargeReason);

    file.resize(maxCallListBytes);
    file.resize(file.rfind('\n') + 1);
    EXPECT_TRUE(readCallList(file).ok());
}

TEST(CallListTotals, AddsUpCallsUnitsAndAmount) {
    EXPECT_EQ(totalsOf({}), (CallListTotals{0, 0, 0}));
    EXPECT_EQ(totalsOf({testcalls::mondayMorning(), testcalls::acrossMidnight(),
                        testcalls::holidayLong()}),
              (CallListTotals{3, 4 + 181 + 1045, 48 + 2172 + 12540}));
}

TEST(CallListTotals, AFullListOfLongestCallsDoesNotOverflow) {
    CallRecord longest = testcalls::mondayMorning();
    longest.chargedUnits = maxRecordUnits;
    longest.amountPfennig = maxRecordUnits * pfennigPerUnit;
    std::vector<CallRecord> calls(maxCallListBytes / 60, longest);
    CallListTotals totals = totalsOf(calls);
    EXPECT_EQ(totals.units, std::int64_t{maxRecordUnits} * static_cast<std::int64_t>(calls.size()));
    EXPECT_EQ(totals.amountPfennig, totals.units * pfennigPerUnit);
}
