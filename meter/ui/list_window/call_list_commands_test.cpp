#include "charset/cp1252_literal.h"
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/call_list_store.h"
#include "meter/calllist/memory_call_list_files.h"
#include "meter/ui/common/meter_resources.h"
#include "meter/ui/list_window/call_list_commands.h"
#include "meter/ui/overview_window/figure_row.h"
#include "meter/ui/overview_window/overview_controls.h"
#include "meter/ui/overview_window/overview_window.h"
#include "meter/ui/testing/call_list_test_support.h"
#include "toolkit/headless/file_dialog_access.h"

#include <gtest/gtest.h>

namespace headless = toolkit::headless;

namespace {

constexpr CalendarReading monday{1997, 1, 6, 1};
constexpr CalendarReading saturday{1997, 1, 11, 6};

TestTime at(CalendarReading date, std::uint16_t h, std::uint16_t m, std::uint16_t s) {
    return {{h, m, s, 42}, date};
}

// 09:05:07 to 09:12:40 on a Monday in the City: 453 s at 90 s a unit, 6 units.
const std::string mondayRow =
    "06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;6;0,72;00:07:33\r\n";
// 10:00:00 to 10:10:00 on a Saturday, Fern: 600 s at 20 s a unit, 31 units.
const std::string saturdayRow = "11.01.1997;10:00:00;11.01.1997;10:10:00;Samstag/Sonntag/"
                                "Feiertag;Samstag/Sonntag/Feiertag;Fern;31;3,72;00:10:00\r\n";

std::string messageTexts() {
    std::string texts;
    for (const headless::MessageBoxRecord& box : headless::messageBoxes())
        texts += box.text + "\n";
    return texts;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// What the user can see of the call on display.
struct Display {
    std::string caption;
    std::string amount;
    bool running;
    std::string start, stop;
    std::vector<int> checked;

    static Display of(const MeterScene& meter) {
        return {meter.window.caption(),    meter.amountShown(),      meter.callRunning(),
                meter.startReadingShown(), meter.stopReadingShown(), meter.checkedBoxes()};
    }
    bool operator==(const Display&) const = default;
};

class CallListCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { headless::forgetFileDialogs(); }
    void TearDown() override { headless::forgetFileDialogs(); }

    void runWithMondayCall(const std::function<void(MeterScene&)>& body,
                           CallListFiles& files = platformCallListFiles()) {
        runMeter(
            now,
            [&](MeterScene& meter) {
                timeCall(meter, now, at(monday, 9, 5, 7), at(monday, 9, 12, 40));
                body(meter);
            },
            files);
    }
    void saveInto(MeterScene& meter, const CallListPath& path) { saveCallInto(meter, path); }
    void openFrom(MeterScene& meter, const CallListPath& path) { openListFrom(meter, path); }

    TestTime now = at(monday, 9, 0, 0);
    ListDirectory directory;
    CallListPath list = directory.path(u"Gespräche.csv");
};

} // namespace

TEST_F(CallListCommandsTest, SaveAppendsTheCallOnDisplayToTheFileChosenInTheSaveDialog) {
    runWithMondayCall([&](MeterScene& meter) {
        Display before = Display::of(meter);
        saveInto(meter, list);

        ASSERT_EQ(headless::fileDialogs().size(), 1u);
        const headless::FileDialogRecord& dialog = headless::fileDialogs()[0];
        EXPECT_EQ(dialog.kind, headless::FileDialogKind::Save);
        EXPECT_EQ(dialog.owner, &meter.window);
        EXPECT_EQ(dialog.request.title, "Gespräch speichern"_cp1252);
        EXPECT_EQ(dialog.request.fileName, u"Gespraeche.csv");
        EXPECT_EQ(dialog.request.defaultExtension, "csv");
        EXPECT_EQ(dialog.request.filters,
                  (std::vector<toolkit::FileFilter>{{"Gesprächslisten (*.csv)"_cp1252, "*.csv"},
                                                    {"Alle Dateien (*.*)", "*.*"}}));
        EXPECT_EQ(messageTexts(), "");
        EXPECT_EQ(ListDirectory::contents(list), formatHeaderRow() + mondayRow);
        EXPECT_TRUE(Display::of(meter) == before) << "saving changes nothing of the call";
    });
}

TEST_F(CallListCommandsTest, TheChosenFileIsSuggestedAgainAndEachCallAppendedOnce) {
    runWithMondayCall([&](MeterScene& meter) {
        saveInto(meter, list);
        saveInto(meter, list);
        EXPECT_TRUE(contains(messageTexts(), "steht schon in der Gesprächsliste"_cp1252))
            << messageTexts();

        meter.click(ID_AREA_FERN);
        timeCall(meter, now, at(saturday, 10, 0, 0), at(saturday, 10, 10, 0));
        headless::answerNextFileDialog(list);
        headless::chooseMenuCommand(meter.window, CM_FILE_SAVE);

        ASSERT_EQ(headless::fileDialogs().size(), 3u);
        EXPECT_EQ(headless::fileDialogs()[1].request.fileName, list);
        EXPECT_EQ(headless::fileDialogs()[2].request.fileName, list);
        EXPECT_EQ(ListDirectory::contents(list), formatHeaderRow() + mondayRow + saturdayRow);
    });
}

// Speichern and Öffnen suggest the list last opened or saved into, from whichever window
// the key comes; a file that could not be opened or saved into is not suggested.
TEST_F(CallListCommandsTest, BothDialogsSuggestTheListLastOpenedOrSaved) {
    const CallListPath other = directory.path(u"andere.csv");
    const CallListPath letter = directory.path(u"Brief.txt");
    ListDirectory::write(list, formatHeaderRow() + saturdayRow);
    ListDirectory::write(letter, "Lieber Herr Meier,\r\n");
    runWithMondayCall([&](MeterScene& meter) {
        openFrom(meter, list);
        ASSERT_EQ(callListWindows(meter.window).size(), 1u);
        CallListWindow& window = *callListWindows(meter.window)[0];
        headless::answerNextFileDialog(list);
        headless::pressKey(window, headless::keyF3);
        EXPECT_EQ(headless::fileDialogs().back().request.fileName, list);
        EXPECT_EQ(ListDirectory::contents(list), formatHeaderRow() + saturdayRow + mondayRow);
        EXPECT_EQ(window.calls().size(), 2u) << "the open list's window shows the saved call";

        headless::click(*headless::childControl(window, callListOverviewButtonId));
        OverviewWindow* overview = ownedWindowOf<OverviewWindow>(window);
        ASSERT_NE(overview, nullptr);
        timeCall(meter, now, at(saturday, 11, 0, 0), at(saturday, 11, 1, 0));
        headless::answerNextFileDialog(list);
        headless::pressKey(*overview, headless::keyF3);
        EXPECT_EQ(headless::fileDialogs().back().request.fileName, list);
        EXPECT_EQ(window.calls().size(), 3u);

        saveInto(meter, other);
        openFrom(meter, letter); // no call list: a message, and the suggestion stays
        headless::answerNextFileDialog(std::nullopt);
        headless::pressKey(window, headless::keyF2);
        EXPECT_EQ(headless::fileDialogs().back().request.fileName, other);

        timeCall(meter, now, at(saturday, 10, 0, 0), at(saturday, 10, 10, 0));
        saveInto(meter, letter); // refused: the letter is not suggested either
        headless::answerNextFileDialog(std::nullopt);
        headless::pressKey(meter.window, headless::keyF3);
        EXPECT_EQ(headless::fileDialogs().back().request.fileName, other);

        openFrom(meter, list);
        headless::answerNextFileDialog(std::nullopt);
        headless::pressKey(meter.window, headless::keyF3);
        EXPECT_EQ(headless::fileDialogs().back().request.fileName, list);
    });
}

TEST_F(CallListCommandsTest, SavesNothingWhileACallRunsOrBeforeOneWasTimed) {
    const std::string noCall =
        "Es ist kein gemessenes Gespräch zu sehen, das sich speichern ließe. "
        "Ein Gespräch wird mit Start und Stop gemessen."_cp1252;
    const std::string running = "Das Gespräch läuft noch. Es läßt sich speichern, sobald es mit "
                                "Stop beendet ist."_cp1252;
    struct Case {
        const char* what;
        std::function<void(MeterScene&)> before;
        std::string message;
    } cases[] = {
        {"at start-up", [](MeterScene&) {}, noCall},
        {"between Start and the first tick", [](MeterScene& m) { m.click(ID_START_BUTTON); },
         running},
        {"while running",
         [&](MeterScene& m) {
             m.click(ID_START_BUTTON);
             headless::fireTimer(m.window, ID_METER_TIMER);
         },
         running},
    };
    for (const Case& c : cases) {
        headless::forgetFileDialogs();
        headless::answerNextFileDialog(list);
        runMeter(now, [&](MeterScene& meter) {
            c.before(meter);
            Display before = Display::of(meter);
            headless::pressKey(meter.window, headless::keyF3);
            ASSERT_EQ(headless::messageBoxes().size(), 1u) << c.what;
            EXPECT_EQ(headless::messageBoxes()[0].text, c.message) << c.what;
            EXPECT_EQ(headless::messageBoxes()[0].owner, &meter.window) << c.what;
            EXPECT_EQ(headless::messageBoxes()[0].caption, "Plaudrix 1997");
            EXPECT_TRUE(headless::fileDialogs().empty()) << c.what;
            EXPECT_TRUE(Display::of(meter) == before) << c.what;
        });
        EXPECT_FALSE(ListDirectory::exists(list)) << c.what;
    }
}

// The list is what counts: a call saved into another list in between still goes into each
// list only once.
TEST_F(CallListCommandsTest, ACallGoesIntoEachListOnce) {
    const CallListPath other = directory.path(u"Andere.csv");
    runWithMondayCall([&](MeterScene& meter) {
        saveInto(meter, list);
        saveInto(meter, other);
        saveInto(meter, list);
        EXPECT_TRUE(contains(messageTexts(), "steht schon in der Gesprächsliste"_cp1252))
            << messageTexts();
        EXPECT_EQ(ListDirectory::contents(list), formatHeaderRow() + mondayRow);
        EXPECT_EQ(ListDirectory::contents(other), formatHeaderRow() + mondayRow);
    });
}

TEST_F(CallListCommandsTest, ACancelledSaveDialogSavesAndRemembersNothing) {
    runWithMondayCall([&](MeterScene& meter) {
        headless::answerNextFileDialog(std::nullopt);
        headless::pressKey(meter.window, headless::keyF3);
        EXPECT_EQ(messageTexts(), "");
        EXPECT_FALSE(ListDirectory::exists(list));
        headless::pressKey(meter.window, headless::keyF3);
        EXPECT_EQ(headless::fileDialogs().at(1).request.fileName, u"Gespraeche.csv");
    });
}

TEST_F(CallListCommandsTest, SavesTheChoicesTheAmountWasPricedWith) {
    runWithMondayCall([&](MeterScene& meter) {
        // Choices made after Stop do not price the call again, so they are not saved either.
        meter.click(ID_AREA_FERN);
        meter.click(ID_START_WEEKEND);
        saveInto(meter, list);
        EXPECT_EQ(ListDirectory::contents(list), formatHeaderRow() + mondayRow);
    });
}

TEST_F(CallListCommandsTest, RefusesAFileThatIsNoCallListAndLeavesItAlone) {
    const std::string letter = "Lieber Herr Meier,\r\nanbei die Rechnung.\r\n";
    ListDirectory::write(list, letter);
    runWithMondayCall([&](MeterScene& meter) {
        saveInto(meter, list);
        ASSERT_EQ(headless::messageBoxes().size(), 1u);
        EXPECT_EQ(headless::messageBoxes()[0].text,
                  "Das Gespräch wurde nicht gespeichert. Die Datei ist keine Gesprächsliste und "
                  "bleibt, wie sie ist. Die erste Zeile ist nicht die Kopfzeile "
                  "einer Gesprächsliste.\n\nDatei: "_cp1252 +
                      displayPath(list));
    });
    EXPECT_EQ(ListDirectory::contents(list), letter);
}

TEST_F(CallListCommandsTest, AFailedWriteLeavesTheFileAsBeforeAndSaysSo) {
    MemoryCallListFiles files;
    const std::string before = formatHeaderRow() + saturdayRow;
    files.files[list] = before;
    files.faults.writeStopsAfter = 30;
    runWithMondayCall(
        [&](MeterScene& meter) {
            saveInto(meter, list);
            EXPECT_TRUE(contains(messageTexts(), "Der Datenträger ist voll. Die Datei ist "
                                                 "unverändert."_cp1252))
                << messageTexts();
            EXPECT_EQ(files.files[list], before);

            files.faults = {};
            saveInto(meter, list);
            EXPECT_EQ(files.files[list], before + mondayRow) << "the same call can be saved later";
        },
        files);
}

TEST_F(CallListCommandsTest, OpenShowsTheListInAWindowOfItsOwnWithItsTotal) {
    ListDirectory::write(list, formatHeaderRow() + mondayRow + saturdayRow);
    runWithMondayCall([&](MeterScene& meter) {
        Display before = Display::of(meter);
        headless::clearTextRecords(meter.window);
        openFrom(meter, list);

        ASSERT_EQ(headless::fileDialogs().size(), 1u);
        EXPECT_EQ(headless::fileDialogs()[0].kind, headless::FileDialogKind::Open);
        EXPECT_EQ(headless::fileDialogs()[0].request.title, "Gesprächsliste öffnen"_cp1252);
        EXPECT_EQ(messageTexts(), "");
        std::vector<CallListWindow*> windows = callListWindows(meter.window);
        ASSERT_EQ(windows.size(), 1u);
        CallListWindow& window = *windows[0];
        EXPECT_EQ(window.parent(), &meter.window);
        EXPECT_TRUE(headless::visible(window));
        EXPECT_EQ(window.caption(), "Gesprächsliste - Gespräche.csv"_cp1252);
        std::vector<std::string> texts = paintedTexts(window);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Mo, 06.01.1997 09:05:07"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(), "Sa, 11.01.1997 10:10:00"), texts.end());
        EXPECT_NE(std::find(texts.begin(), texts.end(),
                            "Summe: 2 Gespräche, 37 Einheiten, DM 4.44"_cp1252),
                  texts.end());

        EXPECT_TRUE(Display::of(meter) == before) << "opening changes nothing of the call";
        EXPECT_TRUE(drawnTexts(meter.window).empty());
        EXPECT_EQ(ListDirectory::contents(list), formatHeaderRow() + mondayRow + saturdayRow);

        headless::pressKey(window, headless::keyF2);
        EXPECT_EQ(headless::fileDialogs().at(1).request.fileName, list)
            << "F2 reaches the main window from the list window and suggests the open list";
    });
}

TEST_F(CallListCommandsTest, AFileThatCannotBeShownGetsAMessageAndNothingElse) {
    struct Case {
        const char* what;
        std::string file;
        std::string message;
    } cases[] = {
        {"a bad line", formatHeaderRow() + mondayRow + "06.01.1997;09:05:07;kaputt\r\n",
         "Die Gesprächsliste ist fehlerhaft. Zeile 3: Die Zeile hat 3 statt 10 durch Semikolon "
         "getrennte "
         "Felder."_cp1252},
        {"a huge line", formatHeaderRow() + std::string(3'000'000, 'A'),
         "Die Gesprächsliste ist fehlerhaft. Zeile 2: Die Zeile ist länger als 256 "
         "Zeichen."_cp1252},
        {"no text", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16),
         "Die Datei ist keine Gesprächsliste. Die erste Zeile ist nicht die Kopfzeile "
         "einer Gesprächsliste."_cp1252},
        {"too large", formatHeaderRow() + std::string(5'000'000, '\n'),
         "Die Datei ist keine Gesprächsliste. Die Datei ist größer als 4 MB; so groß "
         "wird keine Gesprächsliste."_cp1252},
    };
    for (const Case& c : cases) {
        ListDirectory::write(list, c.file);
        headless::forgetFileDialogs();
        runWithMondayCall([&](MeterScene& meter) {
            Display before = Display::of(meter);
            openFrom(meter, list);
            ASSERT_EQ(headless::messageBoxes().size(), 1u) << c.what;
            EXPECT_EQ(headless::messageBoxes()[0].text,
                      c.message + "\n\nDatei: " + displayPath(list))
                << c.what;
            EXPECT_EQ(headless::messageBoxes()[0].owner, &meter.window);
            EXPECT_TRUE(callListWindows(meter.window).empty()) << c.what;
            EXPECT_TRUE(Display::of(meter) == before) << c.what;
        });
        EXPECT_EQ(ListDirectory::contents(list), c.file) << c.what;
    }
}

TEST_F(CallListCommandsTest, ACancelledOpenDialogOpensNothing) {
    runWithMondayCall([&](MeterScene& meter) {
        headless::pressKey(meter.window, headless::keyF2);
        EXPECT_EQ(headless::fileDialogs().size(), 1u);
        EXPECT_TRUE(callListWindows(meter.window).empty());
        EXPECT_EQ(messageTexts(), "");
    });
}

// A call stopped before its first tick has its own first unit; a call whose clock was set
// back ends before it began by the clock, and is kept so.
TEST_F(CallListCommandsTest, SavesCallsAsShownEvenWhereTheStopLiesBeforeTheStart) {
    const std::string quickRow =
        "06.01.1997;09:30:00;06.01.1997;09:30:00;Werktag;Werktag;City;1;0,12;00:00:00\r\n";
    // 25 s by the clock at 11.5 s a unit, 3 units; then the clock is set back 32 s while
    // 0.2 s pass: the call lasted 25 s.
    const std::string setBackRow =
        "06.01.1997;11:00:05;06.01.1997;10:59:58;Werktag;Werktag;Fern;3;0,36;00:00:25\r\n";
    runMeter(now, [&](MeterScene& meter) {
        now = at(monday, 9, 30, 0);
        meter.click(ID_START_BUTTON);
        meter.click(ID_STOP_BUTTON);
        EXPECT_EQ(meter.window.caption(), "Plaudrix 1997");
        saveInto(meter, list);

        meter.click(ID_AREA_FERN);
        now = at(monday, 11, 0, 5);
        meter.click(ID_START_BUTTON);
        now = at(monday, 11, 0, 30);
        headless::fireTimer(meter.window, ID_METER_TIMER);
        now = at(monday, 10, 59, 58);
        now.clockSetBy = -32000 - 200;
        headless::fireTimer(meter.window, ID_METER_TIMER);
        EXPECT_EQ(meter.amountShown(), "DM 0.36");
        meter.click(ID_STOP_BUTTON);
        saveInto(meter, list);

        EXPECT_EQ(messageTexts(), "");
        EXPECT_EQ(ListDirectory::contents(list), formatHeaderRow() + quickRow + setBackRow);
        openFrom(meter, list);
        EXPECT_EQ(messageTexts(), "");
        ASSERT_EQ(callListWindows(meter.window).size(), 1u);
        const std::vector<CallRecord>& calls = callListWindows(meter.window)[0]->calls();
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].chargedUnits, 1);
        EXPECT_EQ(calls[1].startClock, (ClockReading{11, 0, 5, 0}));
        EXPECT_EQ(calls[1].stopClock, (ClockReading{10, 59, 58, 0}));
        EXPECT_EQ(calls[1].chargedUnits, 3);
    });
}

// The year the overview of the list in the file shows first, and the duration of each of its
// rows that has calls, by month (13 for the year's sum).
std::pair<std::string, std::map<int, std::string>> overviewDurations(const CallListPath& list) {
    std::string year;
    std::map<int, std::string> durations;
    runMeter({}, [&](MeterScene& meter) {
        openListFrom(meter, list);
        ASSERT_EQ(callListWindows(meter.window).size(), 1u);
        CallListWindow& window = *callListWindows(meter.window)[0];
        headless::click(*headless::childControl(window, callListOverviewButtonId));
        OverviewWindow* overview = ownedWindowOf<OverviewWindow>(window);
        ASSERT_NE(overview, nullptr);
        year = headless::childControl(*overview, overviewYearTextId)->caption();
        for (int row = 0; row <= overviewTotalRow; ++row) {
            const std::vector<std::string> cells =
                cellsOf(headless::childControl(*overview, overviewYearRowId(row))->caption());
            if (cells.at(1) != "0")
                durations[row + 1] = cells.at(2);
        }
    });
    return {year, durations};
}

// Three calls whose readings lie apart by another time than really passed, saved with
// Speichern, kept in the file and summed in the overview with the time that passed: over
// the end of summer time (01:30 summer time to 04:30 winter time), over its start (01:30
// winter time to 06:30 summer time), and one of twenty minutes during which the clock was
// set back an hour (02:50 to 02:10).
TEST_F(CallListCommandsTest, SavesTheTimeThatReallyPassedAndTheOverviewSumsIt) {
    constexpr CalendarReading endOfSummerTime{1997, 10, 26, 0};
    constexpr CalendarReading startOfSummerTime{1997, 3, 30, 0};
    const auto local = [](CalendarReading date, std::uint16_t h, std::uint16_t m,
                          std::int32_t offset) {
        TestTime time{{h, m, 0, 0}, date};
        time.zoneOffset = offset;
        return time;
    };
    runMeter(now, [&](MeterScene& meter) {
        timeCall(meter, now, local(endOfSummerTime, 1, 30, 120), local(endOfSummerTime, 4, 30, 60));
        saveInto(meter, list);
        timeCall(meter, now, local(startOfSummerTime, 1, 30, 60),
                 local(startOfSummerTime, 6, 30, 120));
        saveInto(meter, list);
        TestTime setBack = at(monday, 2, 10, 0);
        setBack.clockSetBy = -60 * 60 * 1000;
        timeCall(meter, now, at(monday, 2, 50, 0), setBack);
        saveInto(meter, list);
        EXPECT_EQ(messageTexts(), "");
    });
    const std::string file = ListDirectory::contents(list);
    std::vector<std::string> durations;
    for (std::size_t end = file.find("\r\n"); end != std::string::npos;
         end = file.find("\r\n", end + 2))
        durations.push_back(file.substr(file.rfind(';', end) + 1, end - file.rfind(';', end) - 1));
    EXPECT_EQ(durations, (std::vector<std::string>{"Dauer", "04:00:00", "04:00:00", "00:20:00"}))
        << file;
    EXPECT_EQ(
        overviewDurations(list),
        (std::pair<std::string, std::map<int, std::string>>{
            "1997",
            {{1, "0:20:00"}, {3, "4:00:00"}, {10, "4:00:00"}, {overviewTotalRow + 1, "8:20:00"}}}));
}

TEST_F(CallListCommandsTest, SaveThenOpenShowsTheSavedCalls) {
    runWithMondayCall([&](MeterScene& meter) {
        saveInto(meter, list);
        timeCall(meter, now, at(saturday, 10, 0, 0), at(saturday, 10, 10, 0));
        saveInto(meter, list);
        openFrom(meter, list);
        ASSERT_EQ(callListWindows(meter.window).size(), 1u);
        CallListWindow& window = *callListWindows(meter.window)[0];
        ASSERT_EQ(window.calls().size(), 2u);
        EXPECT_EQ(window.calls()[1].area, TariffArea::City);
        EXPECT_EQ(window.calls()[1].chargedUnits, 5); // 600 s at 150 s a unit
        EXPECT_EQ(headless::fileDialogs().back().request.fileName, list);
    });
}

// A window showing the list that Speichern appended to shows the new call and the new total
// on its last page; a window of another list stays as it was.
TEST_F(CallListCommandsTest, SpeichernShowsTheNewCallInTheWindowsOfThatList) {
    const CallListPath other = directory.path(u"andere.csv");
    ListDirectory::write(list, formatHeaderRow() + saturdayRow);
    ListDirectory::write(other, formatHeaderRow() + saturdayRow);
    runWithMondayCall([&](MeterScene& meter) {
        openFrom(meter, list);
        openFrom(meter, other);
        openFrom(meter, list);
        std::vector<CallListWindow*> windows = callListWindows(meter.window);
        ASSERT_EQ(windows.size(), 3u);
        saveInto(meter, list);
        EXPECT_EQ(messageTexts(), "");
        const std::string newTotals = "Summe: 2 Gespräche, 37 Einheiten, DM 4.44"_cp1252;
        for (CallListWindow* window : {windows[0], windows[2]}) {
            ASSERT_EQ(window->calls().size(), 2u);
            EXPECT_EQ(window->calls()[1].startClock, (ClockReading{9, 5, 7, 0}));
            std::vector<std::string> texts = paintedTexts(*window);
            EXPECT_NE(std::find(texts.begin(), texts.end(), newTotals), texts.end());
            EXPECT_NE(std::find(texts.begin(), texts.end(), "Mo, 06.01.1997 09:05:07"),
                      texts.end());
        }
        EXPECT_EQ(windows[1]->calls().size(), 1u) << "another list's window";
    });
}

TEST_F(CallListCommandsTest, AWindowGetsTheSavedCallEvenWhenTheListDoesNotReadBack) {
    MemoryCallListFiles files;
    files.files[list] = formatHeaderRow() + saturdayRow;
    runWithMondayCall(
        [&](MeterScene& meter) {
            openFrom(meter, list);
            ASSERT_EQ(callListWindows(meter.window).size(), 1u);
            files.faults.readAtMostFails = FileProblem::InUse;
            saveInto(meter, list);
            EXPECT_EQ(files.files[list], formatHeaderRow() + saturdayRow + mondayRow);
            const std::vector<CallRecord>& shown = callListWindows(meter.window)[0]->calls();
            ASSERT_EQ(shown.size(), 2u);
            EXPECT_EQ(shown[1].chargedUnits, 6);
        },
        files);
}

// The window shows the list as it was just written, as a reading of the file gives it (no
// hundredths; in a list without durations the time between the readings), without reading
// the file again.
TEST_F(CallListCommandsTest, AWindowShowsTheSavedListAsItReadsBackWithoutReadingItAgain) {
    const std::string withoutDuration = saturdayRow.substr(0, saturdayRow.rfind(';')) + "\r\n";
    const struct {
        const char* what;
        std::string list;
    } lists[] = {
        {"with durations", formatHeaderRow() + saturdayRow},
        {"without durations",
         std::string(callListHeaderWithoutDuration) + "\r\n" + withoutDuration},
    };
    for (const auto& c : lists) {
        MemoryCallListFiles files;
        files.files[list] = c.list;
        runWithMondayCall(
            [&](MeterScene& meter) {
                openFrom(meter, list);
                ASSERT_EQ(callListWindows(meter.window).size(), 1u) << c.what;
                const int readsBefore = files.reads;
                saveInto(meter, list);
                EXPECT_EQ(files.reads, readsBefore) << c.what;
                LoadOutcome onDisk = loadCallList(files, list);
                ASSERT_TRUE(onDisk.ok) << c.what;
                ASSERT_EQ(onDisk.records.size(), 2u) << c.what;
                EXPECT_EQ(callListWindows(meter.window)[0]->calls(), onDisk.records) << c.what;
            },
            files);
    }
}
