#include "charset/cp1252_literal.h"
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_reader.h"
#include "meter/calllist/call_list_test_records.h"
#include "meter/calllist/call_list_totals.h"

#include <gtest/gtest.h>

namespace {

const std::string header = formatHeaderRow();
const std::string goodRow =
    "06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;00:07:33\r\n";
// The header of a list written before the duration was kept.
const std::string oldHeader = std::string(callListHeaderWithoutDuration) + "\r\n";

// A row holds whole seconds only, so a call read back has 0 hundredths. The expected call must
// lose its own before the two are compared.
CallRecord withoutHundredths(CallRecord record) {
    record.startClock.hundredths = 0;
    record.stopClock.hundredths = 0;
    return record;
}

} // namespace

TEST(CallListReader, ReadsBackWhatWasWritten) {
    std::vector<CallRecord> calls = {testcalls::mondayMorning(), testcalls::acrossMidnight(),
                                     testcalls::holidayLong(), testcalls::overTheEndOfSummerTime()};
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
    for (std::string file : {header, std::string(callListHeader), std::string(callListHeader) + ";",
                             std::string(callListHeader) + ";Notiz\r\n;;;;;;;;;;\r\n", oldHeader,
                             oldHeader + ";;;;;;;;;\r\n"}) {
        CallListReading reading = readCallList(file);
        EXPECT_TRUE(reading.ok());
        EXPECT_TRUE(reading.records.empty());
    }
}

// The three calls of the fixtures below, as the meter wrote them.
std::vector<CallRecord> threeCalls() {
    // Only the first fixture is stripped here. The other two are compared as they are, so they
    // must keep 0 hundredths for these cases to pass.
    return {withoutHundredths(testcalls::mondayMorning()), testcalls::acrossMidnight(),
            testcalls::holidayLong()};
}

// Lists of nine columns as spreadsheet programs save the meter's three calls back, byte for
// byte; their durations are the times between the readings. LibreOffice
// Calc (German, ";", Windows-1252): every text in quotes, two-digit years, no trailing zero,
// LF, no line end after the last row. German Excel ("CSV (Trennzeichen-getrennt)"): CRLF after
// every row, quotes only around a field holding a semicolon, a quote or a line break (a quote
// inside doubled), dates as the cell shows them, and every row as wide as the widest one, so a
// note typed beside the list gives the other rows empty fields.
TEST(CallListReader, ReadsTheCallsBackFromWhatSpreadsheetsSave) {
    struct Case {
        const char* what;
        std::string file;
    } cases[] = {
        {"LibreOffice Calc",
         "\"Startdatum\";\"Startzeit\";\"Stopdatum\";\"Stopzeit\";\"Starttag\";\"Stoptag\";"
         "\"Tarifbereich\";\"Einheiten\";\"Betrag in DM\"\n"
         "06.01.97;09:05:07;06.01.97;09:12:40;\"Werktag\";\"Werktag\";\"City\";4;0,48\n"
         "10.01.97;23:30:00;11.01.97;02:30:00;\"Werktag\";\"Samstag/Sonntag/Feiertag\";"
         "\"Region 50\";181;21,72\n"
         "01.05.97;10:00:00;01.05.97;11:02:03;\"Samstag/Sonntag/Feiertag\";"
         "\"Samstag/Sonntag/Feiertag\";\"Fern\";1045;125,4"},
        {"Excel, dates as TT.MM.JJJJ",
         oldHeader + "06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48\r\n"
                     "10.01.1997;23:30:00;11.01.1997;02:30:00;Werktag;Samstag/Sonntag/Feiertag;"
                     "Region 50;181;21,72\r\n"
                     "01.05.1997;10:00:00;01.05.1997;11:02:03;Samstag/Sonntag/Feiertag;"
                     "Samstag/Sonntag/Feiertag;Fern;1045;125,4\r\n"},
        {"Excel, dates as T.M.JJJJ and TT.MM.JJ, an empty row between the calls",
         oldHeader + "6.1.1997;09:05:07;6.1.1997;09:12:40;Werktag;Werktag;City;4;0,48\r\n"
                     ";;;;;;;;\r\n"
                     "10.01.97;23:30:00;11.01.97;02:30:00;Werktag;Samstag/Sonntag/Feiertag;"
                     "Region 50;181;21,72\r\n"
                     "1.5.1997;10:00:00;1.5.1997;11:02:03;Samstag/Sonntag/Feiertag;"
                     "Samstag/Sonntag/Feiertag;Fern;1045;125,4\r\n"},
        {"Excel, a note two columns beside the list",
         std::string(callListHeaderWithoutDuration) + ";;Notiz\r\n" +
             "06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;;\r\n"
             "10.01.1997;23:30:00;11.01.1997;02:30:00;Werktag;Samstag/Sonntag/Feiertag;"
             "Region 50;181;21,72;;\"Oma; sagte \"\"tschüß\"\"\"\r\n"
             ";;;;;;;;;;\r\n"
             "01.05.1997;10:00:00;01.05.1997;11:02:03;Samstag/Sonntag/Feiertag;"
             "Samstag/Sonntag/Feiertag;Fern;1045;125,4;;\"zwei\nZeilen\"\r\n"_cp1252},
        {"Excel for the Mac (\"CSV (Macintosh)\"): CR after every row, a note in two lines",
         std::string(callListHeaderWithoutDuration) + ";Notiz\r" +
             "06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;\r"
             "10.01.1997;23:30:00;11.01.1997;02:30:00;Werktag;Samstag/Sonntag/Feiertag;"
             "Region 50;181;21,72;\"zwei\rZeilen\"\r"
             "01.05.1997;10:00:00;01.05.1997;11:02:03;Samstag/Sonntag/Feiertag;"
             "Samstag/Sonntag/Feiertag;Fern;1045;125,4;\r"},
        {"quotes around numbers, blanks around fields",
         oldHeader +
             "\"06.01.1997\";\"09:05:07\";\"06.01.1997\";\"09:12:40\";Werktag;Werktag;City;"
             "\"4\";\"0,48\"\r\n"
             " 10.01.1997 ; 23:30:00;11.01.1997 ;02:30:00; Werktag ;Samstag/Sonntag/Feiertag;"
             "\"Region 50\" ;181 ; 21,72 \r\n"
             "01.05.1997;10:00:00;01.05.1997;11:02:03;\" Samstag/Sonntag/Feiertag\";"
             "Samstag/Sonntag/Feiertag;Fern;1045;125,40\r\n"},
    };
    for (const Case& c : cases) {
        CallListReading reading = readCallList(c.file);
        ASSERT_TRUE(reading.ok()) << c.what << ": " << describeFault(reading);
        EXPECT_EQ(reading.records, threeCalls()) << c.what;
    }
}

// Three calls whose readings lie apart by another time than passed: over the end of summer
// time (four hours, the readings three apart), over its start (four hours, five apart) and one
// of twenty minutes after which the clock was set back by an hour.
const std::string summerTimeEnds =
    "26.10.1997;01:30:00;26.10.1997;04:30:00;"
    "Samstag/Sonntag/Feiertag;Samstag/Sonntag/Feiertag;Fern;1200;144,00";
const std::string summerTimeBegins =
    "30.03.1997;01:30:00;30.03.1997;06:30:00;"
    "Samstag/Sonntag/Feiertag;Samstag/Sonntag/Feiertag;City;60;7,20";
const std::string clockSetBack =
    "06.01.1997;02:50:00;06.01.1997;02:10:00;Werktag;Werktag;Region 50;10;1,20";

std::vector<std::int64_t> durationsIn(const std::string& file) {
    CallListReading reading = readCallList(file);
    EXPECT_TRUE(reading.ok()) << describeFault(reading) << "\n" << file;
    std::vector<std::int64_t> durations;
    for (const CallRecord& call : reading.records)
        durations.push_back(call.durationSeconds);
    return durations;
}

TEST(CallListReader, TheDurationColumnHoldsTheTimeThatReallyPassed) {
    const std::vector<std::int64_t> real = {4 * 3600, 4 * 3600, 20 * 60};
    struct Case {
        const char* what;
        std::string file;
    } cases[] = {
        {"as the meter writes it", header + summerTimeEnds + ";04:00:00\r\n" + summerTimeBegins +
                                       ";04:00:00\r\n" + clockSetBack + ";00:20:00\r\n"},
        {"one-digit hours, quotes, blanks and notes beside",
         std::string(callListHeader) + ";Notiz\n" + summerTimeEnds + ";4:00:00;\"1:00:00\"\n" +
             summerTimeBegins + "; \"4:00:00\" \n" + clockSetBack + ";0:20:00;Oma\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(durationsIn(c.file), real) << c.what;
    EXPECT_EQ(
        readCallList(header + summerTimeEnds + ";123:04:05\r\n").records.at(0).durationSeconds,
        123 * 3600 + 4 * 60 + 5)
        << "more than a hundred hours";
}

// Lists written before the duration was kept, and rows without one: the duration is the
// time between the readings, as it always was for such a list, and a note in the tenth
// column of a list of nine is no duration.
TEST(CallListReader, WithoutADurationTheTimeBetweenTheReadingsStandsForIt) {
    const std::vector<std::int64_t> byReadings = {3 * 3600, 5 * 3600, 0};
    struct Case {
        const char* what;
        std::string file;
        CallListColumns columns;
    } cases[] = {
        {"a list of nine columns",
         oldHeader + summerTimeEnds + "\r\n" + summerTimeBegins + "\r\n" + clockSetBack + "\r\n",
         CallListColumns::WithoutDuration},
        {"a list of nine columns with notes that look like durations",
         std::string(callListHeaderWithoutDuration) + ";Notiz\r\n" + summerTimeEnds +
             ";04:00:00\r\n" + summerTimeBegins + ";4:00:00\r\n" + clockSetBack + ";00:20:00\r\n",
         CallListColumns::WithoutDuration},
        {"rows of nine fields and an empty duration in a list of ten",
         header + summerTimeEnds + "\r\n" + summerTimeBegins + ";\r\n" + clockSetBack +
             ";;Notiz\r\n",
         CallListColumns::WithDuration},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(durationsIn(c.file), byReadings) << c.what;
        EXPECT_EQ(readCallList(c.file).columns, c.columns) << c.what;
    }
}

// What editors make of a list when they save it again.
TEST(CallListReader, AcceptsWhatOtherProgramsWriteBack) {
    const std::string lfRow =
        "06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;00:07:33";
    struct Case {
        const char* what;
        std::string file;
        std::int64_t amount;
    } cases[] = {
        {"LF line ends", std::string(callListHeader) + "\n" + lfRow + "\n", 48},
        {"no line end after the last row", header + lfRow, 48},
        {"a carriage return alone after the last row", header + lfRow + "\r", 48},
        {"a carriage return alone, then CRLF: a row, then an empty line", header + lfRow + "\r\r\n",
         48},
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

// 80 and 79 are the two sides of the boundary: 01.01.80 is read as 1980, 31.12.79 as 2079.
// 29.02.00 is a valid date only because 2000 is a leap year.
TEST(CallListReader, TwoDigitYearsFrom80AreThe1900s) {
    struct Case {
        const char* date;
        CalendarReading read;
    } cases[] = {
        {"06.01.97", {1997, 1, 6, 1}},   {"01.01.80", {1980, 1, 1, 2}},
        {"31.12.79", {2079, 12, 31, 0}}, {"29.02.00", {2000, 2, 29, 2}},
        {"1.1.26", {2026, 1, 1, 4}},
    };
    for (const Case& c : cases) {
        std::string date = c.date;
        // The rows say Werktag for each date, also for 31.12.2079, a Sunday. The test therefore
        // relies on the day type being taken as written and not checked against the calendar.
        CallListReading reading = readCallList(header + date + ";10:00:00;" + date +
                                               ";10:00:30;Werktag;Werktag;City;1;0,12\r\n");
        ASSERT_TRUE(reading.ok()) << c.date << ": " << describeFault(reading);
        EXPECT_EQ(reading.records[0].startDate, c.read) << c.date;
        EXPECT_EQ(reading.records[0].stopDate, c.read) << c.date;
    }
}

TEST(CallListReader, NamesTheFaultOfABadRow) {
    struct Case {
        std::string row;
        std::string reason; // a part of the German reason
    } cases[] = {
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4", "8 statt 10"},
        {"Hallo", "1 statt 10"},
        {";;;;;;;;;;Notiz", "Startdatum"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;\"4;0,48\"", "8 statt 10"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;4:60:00", "Dauer"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;0:20:60", "Dauer"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;0:7:33", "Dauer"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;00:07", "Dauer"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;-0:20:00", "Dauer"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;453", "Dauer"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;1000000:00:00",
         "Dauer"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;Notiz", "Dauer"},
        {"06.01.197;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48", "Startdatum"},
        {"06.01.1997;09:05:07;6.1.97 12:00;09:12:40;Werktag;Werktag;City;4;0,48", "Stopdatum"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;\"Werktag\"x;Werktag;City;4;0,48",
         "Nach einem schließenden Anführungszeichen"_cp1252},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;\"Notiz",
         "bis zum Ende der Datei nicht geschlossen"},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48;\"\x01\"",
         "Steuerzeichen"},
        {"32.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48", "Startdatum"},
        {"29.02.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48", "Startdatum"},
        {"06-01-1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48", "Startdatum"},
        {"06.01.1997;24:00:00;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48", "Startzeit"},
        {"06.01.1997;09:5:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48", "Startzeit"},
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
         "Der Betrag 0,60 DM paßt nicht zu 4 Einheiten (4 × 0,12 DM = 0,48 DM)."_cp1252},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;1;0,60",
         "Der Betrag 0,60 DM paßt nicht zu 1 Einheit (1 × 0,12 DM = 0,12 DM)."_cp1252},
        {"06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,48\t", "Steuerzeichen"},
        {std::string("06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;4;0,4") + '\0',
         "Steuerzeichen"},
        {std::string(257, 'x'), "länger als 256 Zeichen"_cp1252},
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

TEST(CallListReader, CountsEveryLineIncludingEmptyOnesAndThoseInsideQuotes) {
    const std::string noted = "06.01.1997;10:00:00;06.01.1997;10:00:30;Werktag;Werktag;City;1;"
                              "0,12;00:00:30;\"Notiz\r\nin zwei Zeilen\"\r\n";
    CallListReading reading =
        readCallList(header + goodRow + "\r\n\n" + noted + goodRow + "kaputt\r\n");
    EXPECT_EQ(reading.badLine, 8u);
    EXPECT_EQ(describeFault(reading), "Zeile 8: Die Zeile hat 1 statt 10 durch Semikolon "
                                      "getrennte Felder.");
    EXPECT_EQ(describeFault(readCallList(oldHeader + "kaputt")),
              "Zeile 2: Die Zeile hat 1 statt 9 durch Semikolon getrennte Felder.")
        << "a list without durations has nine";
    // Lone carriage returns count as lines, inside a quoted note too.
    const std::string macRow =
        "06.01.1997;10:00:00;06.01.1997;10:00:30;Werktag;Werktag;City;1;0,12";
    EXPECT_EQ(readCallList(std::string(callListHeader) + "\r" + macRow + ";;\"a\rb\"\r\r" + macRow +
                           "\rkaputt\r")
                  .badLine,
              6u);
    // An open quote takes the following lines into its field: the fault is where it opened.
    EXPECT_EQ(
        describeFault(readCallList(header + goodRow + "\"" + goodRow + goodRow)),
        "Zeile 3: Ein Anführungszeichen wird bis zum Ende der Datei nicht geschlossen."_cp1252);
}

TEST(CallListReader, TooLongIsTheFirstCheckOfALine) {
    EXPECT_EQ(readCallList(header + std::string(256, 'x')).reason,
              "Die Zeile hat 1 statt 10 durch Semikolon getrennte Felder.");
    EXPECT_EQ(readCallList(header + std::string(257, ';')).reason,
              "Die Zeile ist länger als 256 Zeichen."_cp1252);
}

TEST(CallListReader, RefusesWhatIsNoCallList) {
    struct Case {
        const char* what;
        // Texts with NUL characters are built with an explicit length, 16 and 12, or they would
        // end at the first NUL. The huge line is 1 MiB, below the 4 MB limit, so it is the header
        // check that has to refuse it.
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"only a byte order mark", "\xEF\xBB\xBF"},
        {"rows without header", goodRow + goodRow},
        {"another table", "Name;Telefon\r\nMeier;0815\r\n"},
        {"the header's names in another order",
         "Startzeit;Startdatum;Stopdatum;Stopzeit;Starttag;Stoptag;Tarifbereich;Einheiten;"
         "Betrag in DM\r\n"},
        {"a header cut short", "\"Startdatum\";\"Startzeit\";\"Stopdatum\"\r\n" + goodRow},
        {"a header with an open quote", "\"" + header + goodRow},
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
    // Stops with the first row that passes the limit, so the file is at most one row too large.
    while (file.size() <= maxCallListBytes)
        file += goodRow;
    CallListReading reading = readCallList(file);
    EXPECT_EQ(reading.fault, CallListFault::TooLarge);
    // The reason comes without a "Zeile" prefix, as no single line is at fault.
    EXPECT_EQ(describeFault(reading), callListTooLargeReason);

    file.resize(maxCallListBytes);
    // The cut at the limit can fall inside a row, which would then be a bad line. Going back to
    // the last LF leaves whole rows only, in a file just within the limit.
    file.resize(file.rfind('\n') + 1);
    // All rows are the same call, so this also shows that the reader does not refuse duplicates.
    EXPECT_TRUE(readCallList(file).ok());
}

TEST(CallListTotals, AddsUpCallsDurationsUnitsAndAmount) {
    EXPECT_EQ(totalsOf({}), (CallSums{0, 0, 0, 0}));
    EXPECT_EQ(totalsOf({testcalls::mondayMorning(), testcalls::acrossMidnight(),
                        testcalls::holidayLong()}),
              (CallSums{3, 453 + 3 * 3600 + 3723, 4 + 181 + 1045, 48 + 2172 + 12540}));
}

TEST(CallListTotals, AFullListOfLongestCallsDoesNotOverflow) {
    CallRecord longest = testcalls::mondayMorning();
    longest.chargedUnits = maxRecordUnits;
    longest.amountPfennig = tariff1997.pfennigOfUnits(maxRecordUnits);
    std::vector<CallRecord> calls(maxCallListBytes / 60, longest);
    CallSums totals = totalsOf(calls);
    EXPECT_EQ(totals.units, std::int64_t{maxRecordUnits} * static_cast<std::int64_t>(calls.size()));
    EXPECT_EQ(totals.pfennig, tariff1997.pfennigOfUnits(totals.units));
}
