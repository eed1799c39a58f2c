// Closing the meter with a list in use and the last call not saved: the question whether to
// save it first, on each way of closing, and where no question comes.
#include "charset/cp1252_literal.h"
#include "meter/calllist/call_list_format.h"
#include "meter/calllist/memory_call_list_files.h"
#include "meter/ui/common/meter_resources.h"
#include "meter/ui/testing/call_list_test_support.h"
#include "toolkit/headless/file_dialog_access.h"

#include <gtest/gtest.h>

namespace headless = toolkit::headless;
using toolkit::Answer;

namespace {

constexpr CalendarReading monday{1997, 1, 6, 1};

TestTime at(std::uint16_t h, std::uint16_t m, std::uint16_t s) {
    return {{h, m, s, 42}, monday};
}

// 09:05:07 to 09:12:40 on a Monday in the City, and 10:00:00 to 10:01:00.
const std::string firstRow =
    "06.01.1997;09:05:07;06.01.1997;09:12:40;Werktag;Werktag;City;6;0,72;00:07:33\r\n";
const std::string secondRow =
    "06.01.1997;10:00:00;06.01.1997;10:01:00;Werktag;Werktag;City;1;0,12;00:01:00\r\n";

// Whether the main window is gone: its object too, so only the application can be asked.
bool meterEnded(const MeterScene& meter) {
    return meter.app.mainWindow() == nullptr || !headless::exists(*meter.app.mainWindow());
}

struct WayOfClosing {
    const char* name;
    std::function<void(CallMeterWindow&)> close;
};

const WayOfClosing waysOfClosing[] = {
    {"Beenden", [](CallMeterWindow& w) { headless::chooseMenuCommand(w, CM_FILE_EXIT); }},
    {"Alt+F4",
     [](CallMeterWindow& w) {
         headless::pressKey(w, headless::keyF4, toolkit::keys::KeyModifier::Alt);
     }},
    {"the close box", [](CallMeterWindow& w) { headless::closeFromSystemMenu(w); }},
};

class CallMeterClosingTest : public ::testing::Test {
protected:
    void SetUp() override { headless::forgetFileDialogs(); }
    void TearDown() override { headless::forgetFileDialogs(); }

    // Runs the meter with the first call saved into the list and the second one on display;
    // `closing` closes it. Says whether the meter ended inside `closing`.
    bool closeWithSecondCallUnsaved(const std::function<void(MeterScene&)>& closing,
                                    CallListFiles& files = platformCallListFiles()) {
        bool ended = false;
        runMeter(
            now,
            [&](MeterScene& meter) {
                timeCall(meter, now, at(9, 5, 7), at(9, 12, 40));
                saveCallInto(meter, list);
                timeCall(meter, now, at(10, 0, 0), at(10, 1, 0));
                closing(meter);
                ended = meterEnded(meter);
            },
            files);
        return ended;
    }

    static std::vector<headless::MessageBoxRecord> questions() {
        std::vector<headless::MessageBoxRecord> found;
        for (const headless::MessageBoxRecord& box : headless::messageBoxes())
            if (box.kind == headless::MessageBoxKind::Question)
                found.push_back(box);
        return found;
    }

    TestTime now = at(9, 0, 0);
    ListDirectory directory;
    CallListPath list = directory.path(u"Gespräche.csv");
};

} // namespace

TEST_F(CallMeterClosingTest, EachWayOfClosingAsksAndDoesWhatTheAnswerSays) {
    const std::string question =
        "Das letzte Gespräch ist noch nicht gespeichert. Soll es vor dem Beenden in der "
        "Gesprächsliste „Gespräche.csv“ gespeichert werden?\n\nDatei: "_cp1252 +
        displayPath(list);
    struct Outcome {
        Answer answer;
        bool ends;
        std::string list;
    } outcomes[] = {
        {Answer::Yes, true, formatHeaderRow() + firstRow + secondRow},
        {Answer::No, true, formatHeaderRow() + firstRow},
        {Answer::Cancel, false, formatHeaderRow() + firstRow},
    };
    for (const WayOfClosing& way : waysOfClosing) {
        for (const Outcome& outcome : outcomes) {
            SCOPED_TRACE(::testing::Message()
                         << way.name << ", answer " << static_cast<int>(outcome.answer));
            std::filesystem::remove(std::filesystem::path(list));
            headless::forgetFileDialogs();
            bool stillOnDisplay = false;
            bool ended = closeWithSecondCallUnsaved([&](MeterScene& meter) {
                headless::answerNextQuestion(outcome.answer);
                way.close(meter.window);
                if (!outcome.ends)
                    stillOnDisplay = meter.stopReadingShown() == "Mo, 06.01.1997 10:01:00";
            });
            ASSERT_EQ(questions().size(), 1u);
            EXPECT_EQ(questions()[0].text, question);
            EXPECT_EQ(questions()[0].caption, "Plaudrix 1997");
            EXPECT_EQ(headless::messageBoxes().size(), 1u) << "nothing else is said";
            EXPECT_EQ(headless::fileDialogs().size(), 1u) << "Ja asks for no file";
            EXPECT_EQ(ended, outcome.ends);
            EXPECT_EQ(stillOnDisplay, !outcome.ends);
            EXPECT_EQ(ListDirectory::contents(list), outcome.list);
        }
    }
}

// After Abbrechen the meter goes on as before: the question comes again, and a call saved
// since then needs none.
TEST_F(CallMeterClosingTest, AfterAbbrechenTheCallCanBeSavedAndThenNothingAsks) {
    bool ended = closeWithSecondCallUnsaved([&](MeterScene& meter) {
        headless::chooseMenuCommand(meter.window, CM_FILE_EXIT);
        EXPECT_EQ(questions().size(), 1u);
        headless::answerNextFileDialog(list);
        headless::pressKey(meter.window, headless::keyF3);
        EXPECT_EQ(headless::fileDialogs().back().request.fileName, list);
        headless::closeFromSystemMenu(meter.window);
    });
    EXPECT_TRUE(ended);
    EXPECT_EQ(questions().size(), 1u);
    EXPECT_EQ(ListDirectory::contents(list), formatHeaderRow() + firstRow + secondRow);
}

TEST_F(CallMeterClosingTest, NothingAsksWithoutAListInUseOrAnUnsavedFinishedCall) {
    const CallListPath other = directory.path(u"andere.csv");
    const CallListPath letter = directory.path(u"Brief.txt");
    ListDirectory::write(letter, "Lieber Herr Meier,\r\n");
    struct Case {
        const char* what;
        std::function<void(MeterScene&)> before;
    } cases[] = {
        {"no list in use",
         [&](MeterScene& meter) { timeCall(meter, now, at(9, 5, 7), at(9, 12, 40)); }},
        {"the last call saved",
         [&](MeterScene& meter) {
             timeCall(meter, now, at(9, 5, 7), at(9, 12, 40));
             saveCallInto(meter, list);
         }},
        {"the last call saved into another list than the one opened since",
         [&](MeterScene& meter) {
             timeCall(meter, now, at(9, 5, 7), at(9, 12, 40));
             saveCallInto(meter, other);
             openListFrom(meter, list);
         }},
        {"a list opened, no call timed", [&](MeterScene& meter) { openListFrom(meter, list); }},
        {"a list opened, a call running",
         [&](MeterScene& meter) {
             openListFrom(meter, list);
             timeCall(meter, now, at(9, 5, 7), at(9, 12, 40));
             meter.click(ID_START_BUTTON);
         }},
        {"only a file opened that is no call list",
         [&](MeterScene& meter) {
             openListFrom(meter, letter);
             timeCall(meter, now, at(9, 5, 7), at(9, 12, 40));
         }},
    };
    for (const WayOfClosing& way : waysOfClosing) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << way.name << ", " << c.what);
            ListDirectory::write(list, formatHeaderRow() + firstRow);
            std::filesystem::remove(std::filesystem::path(other));
            headless::forgetFileDialogs();
            bool ended = false;
            runMeter(now, [&](MeterScene& meter) {
                c.before(meter);
                way.close(meter.window);
                ended = meterEnded(meter);
            });
            EXPECT_TRUE(ended);
            EXPECT_TRUE(questions().empty());
            EXPECT_EQ(ListDirectory::contents(list), formatHeaderRow() + firstRow);
        }
    }
}

// Ja with a save that fails keeps the meter open with the call on display, after saying why;
// once the fault is gone, Ja saves and the meter ends.
TEST_F(CallMeterClosingTest, AFailedSaveAfterJaKeepsTheMeterOpen) {
    MemoryCallListFiles files;
    bool endedAtFirst = true;
    bool ended = closeWithSecondCallUnsaved(
        [&](MeterScene& meter) {
            files.faults.writeStopsAfter = 10;
            headless::answerNextQuestion(Answer::Yes);
            headless::chooseMenuCommand(meter.window, CM_FILE_EXIT);
            endedAtFirst = meterEnded(meter);
            ASSERT_FALSE(endedAtFirst);
            EXPECT_FALSE(meter.callRunning());
            files.faults = {};
            headless::answerNextQuestion(Answer::Yes);
            headless::pressKey(meter.window, headless::keyF4, toolkit::keys::KeyModifier::Alt);
        },
        files);
    EXPECT_FALSE(endedAtFirst);
    EXPECT_TRUE(ended);
    ASSERT_EQ(headless::messageBoxes().size(), 3u);
    EXPECT_EQ(headless::messageBoxes()[1].text,
              "Das Gespräch wurde nicht gespeichert. Beim Schreiben trat ein Fehler auf. Der "
              "Datenträger ist voll. Die Datei ist unverändert.\n\nDatei: "_cp1252 +
                  displayPath(list));
    EXPECT_EQ(files.files[list], formatHeaderRow() + firstRow + secondRow);
}
