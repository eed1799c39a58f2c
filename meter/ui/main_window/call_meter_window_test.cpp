#include "charset/cp1252_literal.h"
#include "meter/tariff/call_cost.h"
#include "meter/ui/common/meter_resources.h"
#include "meter/ui/information_window/information_window.h"
#include "meter/ui/testing/meter_test_support.h"
#include "toolkit/headless/test_access.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <optional>

namespace headless = toolkit::headless;
using headless::TextRecord;
using headless::TimerRequest;
using toolkit::ControlKind;

namespace {

// Monday, 6 January 1997, 09:05:07.42.
constexpr CalendarReading monday{1997, 1, 6, 1};
constexpr CalendarReading saturday{1997, 1, 11, 6};

TestTime at(CalendarReading date, std::uint16_t h, std::uint16_t m, std::uint16_t s) {
    return {{h, m, s, 42}, date};
}

// The Pfennig of an amount as the window shows it ("DM 1.32" is 132).
Pfennig pfennigShown(std::string text) {
    EXPECT_TRUE(text.starts_with("DM ")) << text;
    std::erase(text, '.');
    return std::stoll(text.substr(3));
}

std::string recordsText(const std::vector<TextRecord>& records) {
    std::string text;
    for (const TextRecord& r : records)
        text += "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " \"" + r.text + "\" " +
                std::to_string(r.count) + (r.inRepaint ? " paint" : " live") + ")\n";
    return text;
}

#define EXPECT_RECORDS(actual, expected)                                                           \
    EXPECT_EQ(actual, expected) << "actual:\n"                                                     \
                                << recordsText(actual) << "expected:\n"                            \
                                << recordsText(expected)

struct ControlRow {
    int id;
    ControlKind kind;
    const char* caption;
    int x, y, width, height;
};

constexpr ControlRow controlTable[] = {
    {101, ControlKind::PushButton, "Start", 300, 15, 100, 25},
    {102, ControlKind::PushButton, "Stop", 300, 60, 100, 25},
    {200, ControlKind::GroupBox, "Starttag:", 20, 115, 100, 130},
    {210, ControlKind::CheckBox, "Samstag/", 25, 140, 90, 20},
    {211, ControlKind::StaticText, "Sonntag/", 40, 160, 60, 20},
    {212, ControlKind::StaticText, "Feiertag", 40, 180, 60, 20},
    {220, ControlKind::CheckBox, "Werktag", 25, 210, 90, 20},
    {300, ControlKind::GroupBox, "Stoptag:", 160, 115, 100, 130},
    {310, ControlKind::CheckBox, "Samstag/", 165, 140, 90, 20},
    {311, ControlKind::StaticText, "Sonntag/", 180, 160, 60, 20},
    {312, ControlKind::StaticText, "Feiertag", 180, 180, 60, 20},
    {320, ControlKind::CheckBox, "Werktag", 165, 210, 90, 20},
    {400, ControlKind::GroupBox, "Tarifbereich:", 300, 115, 100, 130},
    {410, ControlKind::CheckBox, "City", 305, 140, 90, 20},
    {420, ControlKind::CheckBox, "Region 50", 305, 165, 90, 20},
    {430, ControlKind::CheckBox, "Region 200", 305, 190, 93, 20},
    {440, ControlKind::CheckBox, "Fern", 305, 215, 90, 20},
};

TEST(CallMeterWindow, HasItsAttributesAndTheSeventeenControlsInOrder) {
    runMeter(at(monday, 9, 5, 7), [](MeterScene& meter) {
        const toolkit::WindowAttributes& a = meter.window.attributes();
        using toolkit::Style;
        EXPECT_EQ(a.style, Style::Caption | Style::SystemMenu | Style::MinimizeBox);
        EXPECT_FALSE(toolkit::hasStyle(a.style, Style::MaximizeBox));
        EXPECT_FALSE(toolkit::hasStyle(a.style, Style::SizingBorder));
        EXPECT_EQ(std::tie(a.x, a.y, a.width, a.height), std::make_tuple(100, 100, 600, 300));
        EXPECT_EQ(a.menu, "menu_1");
        EXPECT_EQ(meter.window.caption(), "Plaudrix 1997");
        EXPECT_EQ(meter.window.parent(), nullptr);
        const toolkit::WindowClass& c = headless::windowClass(meter.window);
        EXPECT_EQ(c.background, toolkit::Background::White);
        EXPECT_EQ(c.icon, "icon_2");
        EXPECT_EQ(c.cursor, toolkit::Cursor::Arrow);

        const auto& children = toolkit::headless::childWindows(meter.window);
        ASSERT_GE(children.size(), std::size(controlTable));
        for (std::size_t i = 0; i < std::size(controlTable); ++i) {
            const ControlRow& row = controlTable[i];
            SCOPED_TRACE("control " + std::to_string(row.id));
            auto* control = dynamic_cast<toolkit::Control*>(children[i]);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->id(), row.id) << "created in the order of the table";
            EXPECT_EQ(control->kind(), row.kind);
            EXPECT_EQ(control->caption(), row.caption);
            const auto& ca = control->attributes();
            EXPECT_EQ(std::tie(ca.x, ca.y, ca.width, ca.height),
                      std::tie(row.x, row.y, row.width, row.height));
            EXPECT_TRUE(headless::exists(*control));
        }
        for (std::size_t i = std::size(controlTable); i < children.size(); ++i) {
            auto* control = dynamic_cast<toolkit::Control*>(children[i]);
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->kind(), ControlKind::AccessibleText)
                << "beyond the seventeen only the objects of the drawn texts";
        }
    });
}

// The object of each drawn text, in the order a screen reader walks them: a label before its
// reading. Each lies where its text is drawn.
struct ReadingObjectRow {
    int id;
    int x, y, width;
};

const ReadingObjectRow readingObjectTable[] = {
    {ID_START_DATE_LABEL, 20, 10, 120},  {ID_START_DATE_TEXT, 20, 30, 120},
    {ID_START_TIME_LABEL, 20, 55, 120},  {ID_START_TIME_TEXT, 20, 75, 120},
    {ID_STOP_DATE_LABEL, 160, 10, 120},  {ID_STOP_DATE_TEXT, 160, 30, 120},
    {ID_STOP_TIME_LABEL, 160, 55, 120},  {ID_STOP_TIME_TEXT, 160, 75, 120},
    {ID_AMOUNT_LABEL, 450, 45, 140},     {ID_AMOUNT_TEXT, 450, 65, 140},
    {ID_NEXT_UNIT_LABEL, 450, 100, 140}, {ID_NEXT_UNIT_TEXT, 450, 120, 140},
};

// The names of the objects, in the order of the table.
std::vector<std::string> readingNames(const MeterScene& meter) {
    std::vector<std::string> names;
    for (const ReadingObjectRow& row : readingObjectTable)
        names.push_back(static_cast<toolkit::AccessibleText&>(meter.control(row.id)).name());
    return names;
}

int namesSet(const MeterScene& meter) {
    int count = 0;
    for (const ReadingObjectRow& row : readingObjectTable)
        count += headless::captionsSet(meter.control(row.id));
    return count;
}

using Names = std::vector<std::string>;

TEST(CallMeterWindow, EachDrawnTextIsAnObjectWhereItIsDrawn) {
    runMeter(at(monday, 9, 5, 7), [](MeterScene& meter) {
        const auto& children = toolkit::headless::childWindows(meter.window);
        // The last object is the notice of a reached cost limit (cost_limit_test.cpp).
        ASSERT_EQ(children.size(), std::size(controlTable) + std::size(readingObjectTable) + 1);
        for (std::size_t i = 0; i < std::size(readingObjectTable); ++i) {
            const ReadingObjectRow& row = readingObjectTable[i];
            SCOPED_TRACE("object " + std::to_string(row.id));
            auto* object = dynamic_cast<toolkit::Control*>(children[std::size(controlTable) + i]);
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(object->id(), row.id) << "in the order of the table";
            EXPECT_EQ(object->kind(), ControlKind::AccessibleText);
            const auto& a = object->attributes();
            EXPECT_EQ(std::make_tuple(a.x, a.y, a.width, a.height),
                      std::make_tuple(row.x, row.y, row.width, 16));
        }
        expectDrawnTextsNamed(meter.window);
    });
}

TEST(CallMeterWindow, DuringACallEachDrawnTextLiesInAnObjectThatNamesIt) {
    TestTime now = at(monday, 9, 5, 7);
    runMeter(now, [&](MeterScene& meter) {
        meter.click(ID_START_BUTTON);
        now.clock = {9, 7, 0, 0};
        headless::fireTimer(meter.window, ID_METER_TIMER);
        expectDrawnTextsNamed(meter.window);
    });
}

TEST(CallMeterWindow, TheObjectsAreNamedWithWhatTheWindowShowsBeforeDuringAndAfterACall) {
    const Names labels = {"Startdatum :", "Startzeit :", "Stopdatum :",
                          "Stopzeit :",   "Betrag :",    "Nächste Einheit :"_cp1252};
    auto withLabels = [&](std::initializer_list<const char*> readings) {
        Names names;
        auto reading = readings.begin();
        for (const std::string& label : labels) {
            names.push_back(label);
            names.push_back(*reading++);
        }
        return names;
    };
    TestTime now = at(monday, 9, 5, 7);
    runMeter(now, [&](MeterScene& meter) {
        EXPECT_EQ(readingNames(meter), withLabels({"", "", "", "", "DM 0.00", ""}));
        meter.click(ID_START_BUTTON);
        EXPECT_EQ(readingNames(meter),
                  withLabels({"Mo, 06.01.1997", "09:05:07", "", "", "DM 0.00", ""}));
        now.clock = {9, 6, 38, 0};
        headless::fireTimer(meter.window, ID_METER_TIMER);
        EXPECT_EQ(readingNames(meter), withLabels({"Mo, 06.01.1997", "09:05:07", "Mo, 06.01.1997",
                                                   "09:06:38", "DM 0.24", "in 89 s"}));
        now = at(saturday, 0, 0, 1);
        meter.click(ID_STOP_BUTTON);
        EXPECT_EQ(readingNames(meter), withLabels({"Mo, 06.01.1997", "09:05:07", "Sa, 11.01.1997",
                                                   "00:00:01", "DM 0.24", ""}))
            << "Stop reads the clock again and leaves the amount";
    });
}

TEST(CallMeterWindow, EachWeekendBoxIsNamedWithTheThreeLinesOfItsCaption) {
    runMeter(at(monday, 9, 5, 7), [](MeterScene& meter) {
        for (int id : {ID_START_WEEKEND, ID_STOP_WEEKEND})
            EXPECT_EQ(meter.control(id).accessibleName(), "Samstag/Sonntag/Feiertag") << id;
        EXPECT_EQ(meter.control(ID_START_WORKDAY).accessibleName(), "Werktag");
    });
}

// A name is passed to the platform only when it changes: ticks within one second and one
// unit set nothing.
TEST(CallMeterWindow, TicksSetOnlyTheNamesThatChange) {
    TestTime now = at(monday, 9, 5, 7);
    runMeter(now, [&](MeterScene& meter) {
        meter.click(ID_START_BUTTON);
        now.clock = {9, 5, 8, 0};
        headless::fireTimer(meter.window,
                            ID_METER_TIMER); // stop date, stop time and the first unit
        const int afterFirstTick = namesSet(meter);
        for (std::uint16_t hundredths : {20, 40, 60, 80}) {
            now.clock.hundredths = hundredths;
            headless::fireTimer(meter.window, ID_METER_TIMER);
        }
        EXPECT_EQ(namesSet(meter), afterFirstTick) << "the same second: nothing set";
        now.clock = {9, 5, 9, 0};
        headless::fireTimer(meter.window, ID_METER_TIMER);
        EXPECT_EQ(namesSet(meter), afterFirstTick + 2) << "only the stop time and the seconds left";
    });
}

TEST(CallMeterWindow, StartsIdleWithLabelsAndNoAmountButDmZero) {
    runMeter(at(monday, 9, 5, 7), [](MeterScene& meter) {
        EXPECT_TRUE(meter.control(ID_START_BUTTON).enabled());
        EXPECT_FALSE(meter.control(ID_STOP_BUTTON).enabled());
        EXPECT_EQ(meter.checkedBoxes(), std::vector<int>{ID_AREA_CITY});
        EXPECT_TRUE(headless::timerRequests(meter.window).empty());

        headless::clearTextRecords(meter.window);
        headless::repaint(meter.window);
        EXPECT_RECORDS(drawnTexts(meter.window),
                       joined({labelRecords(), {amountRecord("DM 0.00", true)}}));
    });
}

TEST(CallMeterWindow, DrawsTheStartReadingAtOnceAndPricesNothingYet) {
    TestTime now = at(monday, 9, 5, 7);
    runMeter(now, [&](MeterScene& meter) {
        headless::clearTextRecords(meter.window);
        meter.click(ID_START_BUTTON);

        const auto records = drawnTexts(meter.window);
        EXPECT_RECORDS(records, joined({dateRecords(20, 30, monday, false),
                                        timeRecords(20, 75, now.clock, false)}));
        // Where the pieces land in the System font, written out: the day after "Mo" (20
        // pixels) and ", " (8), the year, the minutes.
        ASSERT_EQ(records.size(), 12u);
        EXPECT_EQ(records[2], (TextRecord{48, 30, "06", 2, false}));
        EXPECT_EQ(records[6], (TextRecord{88, 30, "1997", 4, false}));
        EXPECT_EQ(records[9], (TextRecord{40, 75, "05", 2, false}));

        EXPECT_FALSE(meter.control(ID_START_BUTTON).enabled());
        EXPECT_TRUE(meter.control(ID_STOP_BUTTON).enabled());
        EXPECT_EQ(meter.window.caption(), "Plaudrix 1997");
        EXPECT_EQ(headless::timerRequests(meter.window),
                  (std::vector<TimerRequest>{{TimerRequest::Kind::Set, ID_METER_TIMER, 200}}));
        EXPECT_EQ(meter.checkedBoxes(), (std::vector<int>{ID_START_WORKDAY, ID_AREA_CITY}));
    });
}

TEST(CallMeterWindow, EachTickDrawsTheStopReadingAndTheAmount) {
    TestTime now = at(monday, 9, 5, 7);
    runMeter(now, [&](MeterScene& meter) {
        meter.click(ID_START_BUTTON);
        headless::clearTextRecords(meter.window);
        now.clock = {9, 5, 9, 3};
        ASSERT_TRUE(headless::fireTimer(meter.window, ID_METER_TIMER));

        const auto records = drawnTexts(meter.window);
        EXPECT_RECORDS(records, joined({dateRecords(160, 30, monday, false),
                                        timeRecords(160, 75, now.clock, false),
                                        {amountRecord("DM 0.12", false)},
                                        {nextUnitRecord("in 88 s", false)}}));
        ASSERT_EQ(records.size(), 14u);
        EXPECT_EQ(records[2], (TextRecord{188, 30, "06", 2, false}));
        EXPECT_EQ(records[11], (TextRecord{200, 75, "09", 2, false}));
        EXPECT_EQ(meter.window.caption(), "Plaudrix  DM 0.12");
        EXPECT_EQ(meter.checkedBoxes(),
                  (std::vector<int>{ID_START_WORKDAY, ID_STOP_WORKDAY, ID_AREA_CITY}));
    });
}

// A tick draws only the texts that read differently from the ones on display, and sets the
// caption only when the amount moves on: five ticks a second, one second and one unit long.
TEST(CallMeterWindow, TicksDrawOnlyTheTextsThatChange) {
    TestTime now = at(monday, 9, 5, 7);
    runMeter(now, [&](MeterScene& meter) {
        meter.click(ID_START_BUTTON);
        now.clock = {9, 5, 8, 0};
        headless::fireTimer(meter.window, ID_METER_TIMER);
        const int captions = headless::captionsSet(meter.window);
        headless::clearTextRecords(meter.window);
        for (std::uint16_t hundredths : {20, 40, 60, 80}) {
            now.clock.hundredths = hundredths;
            headless::fireTimer(meter.window, ID_METER_TIMER);
        }
        EXPECT_TRUE(drawnTexts(meter.window).empty()) << "the same second and the same unit";
        EXPECT_EQ(headless::captionsSet(meter.window), captions);

        now.clock = {9, 5, 9, 0};
        headless::fireTimer(meter.window, ID_METER_TIMER);
        EXPECT_RECORDS(drawnTexts(meter.window), joined({timeRecords(160, 75, now.clock, false),
                                                         {nextUnitRecord("in 88 s", false)}}));
        EXPECT_EQ(headless::captionsSet(meter.window), captions);

        headless::clearTextRecords(meter.window);
        now.clock = {9, 6, 40, 0}; // 90 s on: the second unit
        headless::fireTimer(meter.window, ID_METER_TIMER);
        EXPECT_RECORDS(drawnTexts(meter.window), joined({timeRecords(160, 75, now.clock, false),
                                                         {amountRecord("DM 0.24", false)},
                                                         {nextUnitRecord("in 87 s", false)}}));
        EXPECT_EQ(headless::captionsSet(meter.window), captions + 1);
        EXPECT_EQ(meter.window.caption(), "Plaudrix  DM 0.24");
    });
}

TEST(CallMeterWindow, RepaintsTheLastTextsDuringAndAfterACall) {
    TestTime now = at(monday, 9, 5, 7);
    runMeter(now, [&](MeterScene& meter) {
        const ClockReading started = now.clock;
        meter.click(ID_START_BUTTON);
        now.clock = {9, 5, 9, 0};
        headless::fireTimer(meter.window, ID_METER_TIMER);

        headless::clearTextRecords(meter.window);
        headless::repaint(meter.window);
        const auto duringCall = joined({labelRecords(),
                                        dateRecords(20, 30, monday, true),
                                        timeRecords(20, 75, started, true),
                                        dateRecords(160, 30, monday, true),
                                        timeRecords(160, 75, now.clock, true),
                                        {amountRecord("DM 0.12", true)},
                                        {nextUnitRecord("in 88 s", true)}});
        EXPECT_RECORDS(drawnTexts(meter.window), duringCall);

        // Stop reads the clock once more but does not price again.
        now.clock = {9, 5, 10, 0};
        meter.click(ID_STOP_BUTTON);
        EXPECT_EQ(meter.window.caption(), "Plaudrix 1997");
        EXPECT_EQ(headless::timerRequests(meter.window).back(),
                  (TimerRequest{TimerRequest::Kind::Kill, ID_METER_TIMER, 0}));
        headless::clearTextRecords(meter.window);
        headless::repaint(meter.window);
        EXPECT_RECORDS(drawnTexts(meter.window), joined({labelRecords(),
                                                         dateRecords(20, 30, monday, true),
                                                         timeRecords(20, 75, started, true),
                                                         dateRecords(160, 30, monday, true),
                                                         timeRecords(160, 75, now.clock, true),
                                                         {amountRecord("DM 0.12", true)}}));
    });
}

TEST(CallMeterWindow, RepaintBetweenStartAndFirstTickShowsTheNewStartWithThePreviousCall) {
    TestTime now = at(monday, 9, 5, 7);
    runMeter(now, [&](MeterScene& meter) {
        meter.click(ID_START_BUTTON);
        now.clock = {9, 7, 0, 0};
        headless::fireTimer(meter.window, ID_METER_TIMER);
        meter.click(ID_STOP_BUTTON);
        const TestTime firstStop = now;
        const std::string firstAmount = meter.amountShown();
        ASSERT_NE(firstAmount, "DM 0.00");

        now = at(saturday, 14, 0, 0);
        meter.click(ID_START_BUTTON);
        headless::clearTextRecords(meter.window);
        headless::repaint(meter.window);
        EXPECT_RECORDS(drawnTexts(meter.window),
                       joined({labelRecords(),
                               dateRecords(20, 30, saturday, true),
                               timeRecords(20, 75, now.clock, true),
                               dateRecords(160, 30, monday, true),
                               timeRecords(160, 75, firstStop.clock, true),
                               {amountRecord(firstAmount, true)}}));
        EXPECT_EQ(meter.checkedBoxes(),
                  (std::vector<int>{ID_START_WEEKEND, ID_STOP_WORKDAY, ID_AREA_CITY}));
    });
}

// The width of each character of a font.
struct CharWidths {
    int letter, comma, blank, digit, point, colon;
    int of(std::string_view text) const {
        int width = 0;
        for (char c : text)
            width += c == ','               ? comma
                     : c == ' '             ? blank
                     : c == '.'             ? point
                     : c == ':'             ? colon
                     : c >= '0' && c <= '9' ? digit
                                            : letter;
        return width;
    }
};

// A font the drawing measures its pieces in (none: the backend's System font).
struct PieceFontCase {
    const char* what;
    std::optional<CharWidths> font;
    // Where the date's pieces ("Sa", ", ", "02", ".", "01", ".", "2027") and the time's ("09",
    // ":", "05", ":", "07") stand, right of their base points.
    std::array<int, 7> date;
    std::array<int, 5> time;
};

class PiecesInAFont : public ::testing::TestWithParam<PieceFontCase> {};

// Each piece stands where the one before it ends: in a font whose weekday fills 20 pixels and
// whose ", " fills 6 at the offsets the window was laid out with, in every other font closer
// together or further apart, with neither an overlap nor a gap.
TEST_P(PiecesInAFont, StandWhereThePieceBeforeEnds) {
    const PieceFontCase& c = GetParam();
    constexpr CalendarReading secondOfJanuary{2027, 1, 2, 6};
    TestTime now = at(secondOfJanuary, 9, 5, 7);
    runMeter(now, [&](MeterScene& meter) {
        if (c.font)
            headless::measureTextsWith([font = *c.font](std::string_view t) { return font.of(t); });
        const char* dateTexts[] = {"Sa", ", ", "02", ".", "01", ".", "2027"};
        const char* timeTexts[] = {"09", ":", "05", ":", "07"};
        std::vector<TextRecord> expected;
        for (bool inRepaint : {false, true}) {
            for (std::size_t i = 0; i < 7; ++i)
                expected.push_back({20 + c.date[i], 30, dateTexts[i],
                                    static_cast<int>(std::strlen(dateTexts[i])), inRepaint});
            for (std::size_t i = 0; i < 5; ++i)
                expected.push_back({20 + c.time[i], 75, timeTexts[i],
                                    static_cast<int>(std::strlen(timeTexts[i])), inRepaint});
        }
        headless::clearTextRecords(meter.window);
        meter.click(ID_START_BUTTON);
        headless::repaint(meter.window);
        auto records = drawnTexts(meter.window);
        std::erase_if(records, [](const TextRecord& r) {
            return r.x >= stopDateBase.x || (r.y != startDateBase.y && r.y != startTimeBase.y);
        });
        EXPECT_RECORDS(records, expected) << c.what;
    });
}

INSTANTIATE_TEST_SUITE_P(
    CallMeterWindow, PiecesInAFont,
    ::testing::Values(PieceFontCase{"the layout's own font: a weekday of 20, \", \" of 6",
                                    CharWidths{10, 3, 3, 8, 4, 4},
                                    {0, 20, 26, 42, 46, 62, 66},
                                    {0, 16, 20, 36, 40}},
                      PieceFontCase{"the System font: \"Sa\" of 17, \", \" of 8",
                                    std::nullopt,
                                    {0, 17, 25, 41, 45, 61, 65},
                                    {0, 16, 20, 36, 40}},
                      PieceFontCase{"a wider font",
                                    CharWidths{12, 5, 6, 10, 5, 6},
                                    {0, 24, 35, 55, 60, 80, 85},
                                    {0, 20, 26, 46, 52}},
                      PieceFontCase{"a narrower font",
                                    CharWidths{6, 2, 2, 5, 2, 2},
                                    {0, 12, 16, 26, 28, 38, 40},
                                    {0, 10, 12, 22, 24}}));

// A narrower text over a wider one would leave the old one's end on the screen: the window
// asks for a repaint then, and only then.
TEST(CallMeterWindow, RepaintsWhenAShorterAmountOrAnotherWeekdayReplacesTheShownOne) {
    TestTime now = at(monday, 9, 0, 0);
    runMeter(now, [&](MeterScene& meter) {
        headless::repaint(meter.window);
        meter.click(ID_AREA_FERN);
        meter.click(ID_START_BUTTON);
        now.clock = {10, 30, 0, 0};
        headless::fireTimer(meter.window, ID_METER_TIMER);
        now.clock = {10, 30, 40, 0};
        headless::fireTimer(meter.window, ID_METER_TIMER);
        EXPECT_FALSE(headless::repaintRequested(meter.window)) << "same weekday, longer amount";
        meter.click(ID_STOP_BUTTON);
        ASSERT_GE(meter.amountShown().size(), 8u);
        EXPECT_TRUE(headless::repaintRequested(meter.window)) << "the next unit's seconds go";
        headless::repaint(meter.window);

        meter.click(ID_AREA_CITY);
        now = at(monday, 11, 0, 0);
        meter.click(ID_START_BUTTON);
        EXPECT_FALSE(headless::repaintRequested(meter.window)) << "same weekday at Start";
        now.clock = {11, 0, 1, 0};
        headless::fireTimer(meter.window, ID_METER_TIMER);
        EXPECT_TRUE(headless::repaintRequested(meter.window)) << "DM 0.12 over a longer amount";
        headless::repaint(meter.window);
        meter.click(ID_STOP_BUTTON);

        now = at(saturday, 12, 0, 0);
        meter.click(ID_START_BUTTON);
        EXPECT_TRUE(headless::repaintRequested(meter.window)) << "Sa over Mo";
    });
}

// A box click reaches the session with the state the box shows after its flip.
struct BoxClickCase {
    const char* what;
    std::vector<int> clicks;
    std::vector<int> checkedAfter;
    DayType startDayType, stopDayType;
    TariffArea area;
};

class BoxClicks : public ::testing::TestWithParam<BoxClickCase> {};

// The marks are the session's answer to each click; the area it took shows in the next call's
// price, while Start takes the day types from the calendar again.
TEST_P(BoxClicks, ReachTheSessionWithTheStateAfterTheFlip) {
    const BoxClickCase& c = GetParam();
    TestTime now = at(monday, 9, 5, 7);
    runMeter(now, [&](MeterScene& meter) {
        for (int id : c.clicks)
            meter.click(id);
        EXPECT_EQ(meter.checkedBoxes(), c.checkedAfter);
        EXPECT_EQ(meter.window.caption(), "Plaudrix 1997") << "idle: nothing priced";

        meter.click(ID_START_BUTTON);
        now.clock = {9, 15, 7, 42};
        headless::fireTimer(meter.window, ID_METER_TIMER);
        const CallCostResult price =
            computeCallCost({9, 5, 7, 42}, now.clock, DayType::Workday, DayType::Workday, c.area);
        EXPECT_EQ(meter.amountShown(), std::string(formatAmountText(price.amount).view()));
    });
}

INSTANTIATE_TEST_SUITE_P(
    CallMeterWindow, BoxClicks,
    ::testing::Values(
        BoxClickCase{"start weekend from nothing",
                     {210},
                     {210, 410},
                     DayType::Weekend,
                     DayType::Workday,
                     TariffArea::City},
        BoxClickCase{"start weekend twice",
                     {210, 210},
                     {220, 410},
                     DayType::Workday,
                     DayType::Workday,
                     TariffArea::City},
        BoxClickCase{"stop workday from nothing",
                     {320},
                     {320, 410},
                     DayType::Workday,
                     DayType::Workday,
                     TariffArea::City},
        BoxClickCase{"stop weekend then workday",
                     {310, 320},
                     {320, 410},
                     DayType::Workday,
                     DayType::Workday,
                     TariffArea::City},
        BoxClickCase{"area Fern", {440}, {440}, DayType{}, DayType{}, TariffArea::Fern},
        BoxClickCase{"area Fern, then Region 50",
                     {440, 420},
                     {420},
                     DayType{},
                     DayType{},
                     TariffArea::Region50},
        BoxClickCase{
            "City clicked while checked", {410}, {}, DayType{}, DayType{}, TariffArea::City},
        BoxClickCase{"Region 200 clicked twice",
                     {430, 430},
                     {},
                     DayType{},
                     DayType{},
                     TariffArea::Region200}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return !std::isalnum(ch); }, '_');
        return name;
    });

TEST(CallMeterWindow, AnAreaClickDuringACallPricesAtOnce) {
    TestTime now = at(monday, 9, 0, 0);
    runMeter(now, [&](MeterScene& meter) {
        meter.click(ID_START_BUTTON);
        now.clock = {9, 10, 0, 0};
        headless::fireTimer(meter.window, ID_METER_TIMER);
        const std::string cityAmount = meter.amountShown();
        headless::clearTextRecords(meter.window);

        meter.click(ID_AREA_FERN);
        const std::string text = meter.amountShown();
        const Pfennig fernAmount = pfennigShown(text);
        EXPECT_GT(fernAmount, pfennigShown(cityAmount)) << text;
        EXPECT_RECORDS(
            drawnTexts(meter.window),
            (std::vector<TextRecord>{amountRecord(text, false), nextUnitRecord("in 10 s", false)}));
        EXPECT_EQ(meter.window.caption(), std::string(runningCaption(fernAmount).view()));
        EXPECT_EQ(meter.checkedBoxes(),
                  (std::vector<int>{ID_START_WORKDAY, ID_STOP_WORKDAY, ID_AREA_FERN}));
    });
}

TEST(CallMeterWindow, SettingCheckMarksRunsNoHandler) {
    TestTime now = at(saturday, 9, 0, 0);
    runMeter(now, [&](MeterScene& meter) {
        meter.click(ID_START_BUTTON); // sets the start pair from the calendar
        EXPECT_EQ(meter.checkedBoxes(), (std::vector<int>{ID_START_WEEKEND, ID_AREA_CITY}));
        // A mark that came back as a click would have stopped the stop pair from following the
        // calendar: over Sunday midnight into Monday it must turn to Werktag.
        now = {{23, 59, 59, 0}, {1997, 1, 12, 0}};
        headless::fireTimer(meter.window, ID_METER_TIMER);
        EXPECT_TRUE(meter.box(ID_STOP_WEEKEND).checked());
        now = {{0, 0, 1, 0}, {1997, 1, 13, 1}};
        headless::fireTimer(meter.window, ID_METER_TIMER);
        EXPECT_TRUE(meter.box(ID_STOP_WORKDAY).checked()) << "the stop pair follows the calendar";
    });
}

TEST(CallMeterWindow, TheFileCommandsAndTheirKeysChangeNothing) {
    TestTime now = at(monday, 9, 0, 0);
    runMeter(now, [&](MeterScene& meter) {
        meter.click(ID_START_BUTTON);
        now.clock = {9, 3, 0, 0};
        headless::fireTimer(meter.window, ID_METER_TIMER);
        headless::clearTextRecords(meter.window);
        const std::string caption = meter.window.caption();
        const auto timers = headless::timerRequests(meter.window);

        headless::chooseMenuCommand(meter.window, CM_FILE_OPEN);
        headless::chooseMenuCommand(meter.window, CM_FILE_SAVE);
        EXPECT_TRUE(headless::pressKey(meter.window, headless::keyF2));
        EXPECT_TRUE(headless::pressKey(meter.window, headless::keyF3));

        EXPECT_TRUE(drawnTexts(meter.window).empty());
        EXPECT_EQ(meter.window.caption(), caption);
        EXPECT_EQ(headless::timerRequests(meter.window), timers);
        EXPECT_TRUE(meter.callRunning());
        // Speichern during a call only says why it saves nothing; Öffnen was cancelled.
        EXPECT_EQ(headless::messageBoxes().size(), 2u);
    });
}

TEST(CallMeterWindow, EndingDuringACallEndsTheProgramWithoutAQuestion) {
    TestTime now = at(monday, 9, 0, 0);
    bool ended = false;
    int code = runMeter(now, [&](MeterScene& meter) {
        meter.click(ID_START_BUTTON);
        headless::fireTimer(meter.window, ID_METER_TIMER);
        headless::chooseMenuCommand(meter.window, CM_FILE_EXIT);
        // The window and its object are gone now; only the application can be asked.
        ended = meter.app.mainWindow() == nullptr || !headless::exists(*meter.app.mainWindow());
        EXPECT_TRUE(headless::messageBoxes().empty()) << "nothing is asked";
    });
    EXPECT_TRUE(ended);
    EXPECT_EQ(code, 0);
}

// Space on Start and on Stop, one after the other, with the focus following the call.
TEST(CallMeterWindow, ACallByKeyboardAlone) {
    TestTime now = at(monday, 9, 0, 0);
    runMeter(now, [&](MeterScene& meter) {
        EXPECT_EQ(headless::activeWindow(), &meter.window);
        ASSERT_TRUE(meter.control(ID_START_BUTTON).hasFocus()) << "the focus starts on Start";
        // Tab goes round the controls in creation order; Stop is disabled.
        for (int id : {210, 220, 310, 320, 410, 420, 430, 440, 101}) {
            headless::pressKey(meter.window, headless::keyTab);
            EXPECT_TRUE(meter.control(id).hasFocus()) << id;
        }
        headless::pressKey(meter.window, headless::keySpace);
        EXPECT_TRUE(meter.callRunning());
        EXPECT_TRUE(meter.control(ID_STOP_BUTTON).hasFocus());
        now.clock = {9, 3, 0, 0};
        headless::advanceTime(200);
        EXPECT_EQ(meter.window.caption(), "Plaudrix  DM 0.36");
        headless::pressKey(meter.window, headless::keySpace);
        EXPECT_FALSE(meter.callRunning());
        EXPECT_EQ(meter.window.caption(), "Plaudrix 1997");
        EXPECT_TRUE(meter.control(ID_START_BUTTON).hasFocus());
    });
}

// The arrow keys move among the area boxes; Space chooses one, Enter and Escape do nothing.
TEST(CallMeterWindow, TheAreaByKeyboard) {
    runMeter(at(monday, 9, 0, 0), [&](MeterScene& meter) {
        meter.box(ID_AREA_CITY).setFocus();
        headless::pressKey(meter.window, headless::keyDown);
        headless::pressKey(meter.window, headless::keyDown);
        EXPECT_TRUE(meter.control(ID_AREA_REGION200).hasFocus());
        headless::pressKey(meter.window, headless::keySpace);
        EXPECT_EQ(meter.checkedBoxes(), (std::vector<int>{ID_AREA_REGION200}));
        headless::pressKey(meter.window, headless::keyReturn);
        headless::pressKey(meter.window, headless::keyEscape);
        EXPECT_EQ(meter.checkedBoxes(), (std::vector<int>{ID_AREA_REGION200}));
        EXPECT_TRUE(headless::exists(meter.window));
        EXPECT_FALSE(meter.callRunning());
    });
}

TEST(CallMeterWindow, ATimerThatCannotStartIsReportedAndStopStillPricesTheCall) {
    TestTime now = at(monday, 9, 0, 0);
    runMeter(now, [&](MeterScene& meter) {
        headless::refuseTimers(true);
        meter.click(ID_START_BUTTON);
        ASSERT_EQ(headless::messageBoxes().size(), 1u);
        EXPECT_EQ(headless::messageBoxes()[0].owner, &meter.window);
        EXPECT_NE(headless::messageBoxes()[0].text.find("Zeitgeber"), std::string::npos);
        EXPECT_NE(headless::messageBoxes()[0].text.find("nach Stop"), std::string::npos);
        headless::refuseTimers(false);

        now.clock = {9, 3, 0, 0};
        meter.click(ID_STOP_BUTTON);
        EXPECT_EQ(meter.amountShown(), "DM 0.36");
        headless::clearTextRecords(meter.window);
        headless::repaint(meter.window);
        const auto records = drawnTexts(meter.window);
        EXPECT_NE(std::ranges::find(records, amountRecord("DM 0.36", true)), records.end());
    });
}

} // namespace

// The checked menu item switches the warning: a beep three seconds before each new unit of a
// running call (City, 9 to 12 Uhr: units of 90 s), none before the first and none after Stop.
TEST(CallMeterWindow, TheWarningItemSwitchesABeepThreeSecondsBeforeEachUnit) {
    TestTime now = at(monday, 9, 0, 0);
    runMeter(now, [&](MeterScene& meter) {
        std::uint16_t hour = 9;
        const auto warningsAfter = [&](std::uint16_t minute, std::uint16_t second) {
            now.clock = {hour, minute, second, 0};
            headless::fireTimer(meter.window, ID_METER_TIMER);
            return headless::warningSoundsPlayed();
        };
        EXPECT_FALSE(meter.window.menuItemChecked(CM_EXTRAS_UNIT_WARNING));
        headless::chooseMenuCommand(meter.window, CM_EXTRAS_UNIT_WARNING);
        EXPECT_TRUE(meter.window.menuItemChecked(CM_EXTRAS_UNIT_WARNING));
        EXPECT_TRUE(meter.window.ownedWindows().empty()) << "the item opens no other window";
        meter.click(ID_START_BUTTON);
        EXPECT_EQ(warningsAfter(0, 1), 0) << "none for the first unit";
        EXPECT_EQ(warningsAfter(1, 26), 0) << "four seconds before the second unit";
        EXPECT_EQ(warningsAfter(1, 27), 1) << "three seconds before it";
        EXPECT_EQ(warningsAfter(1, 29), 1) << "once a unit";
        EXPECT_EQ(warningsAfter(2, 57), 2) << "three seconds before the third";
        meter.click(ID_STOP_BUTTON);
        EXPECT_EQ(warningsAfter(4, 27), 2) << "none after Stop";

        headless::chooseMenuCommand(meter.window, CM_EXTRAS_UNIT_WARNING);
        EXPECT_FALSE(meter.window.menuItemChecked(CM_EXTRAS_UNIT_WARNING));
        EXPECT_TRUE(meter.window.ownedWindows().empty()) << "the item opens no other window";
        hour = 10;
        now.clock = {10, 0, 0, 0};
        meter.click(ID_START_BUTTON);
        EXPECT_EQ(warningsAfter(1, 27), 2) << "switched off";
    });
}
