#include "charset/cp1252_literal.h"
#include "toolkit/conformance/fixture.h"

namespace toolkit::conformance {
namespace {

using OutputTest = ToolkitConformance;

class LabelledWindow : public ProbeWindow {
public:
    LabelledWindow() : ProbeWindow(nullptr, "Plaudrix 1997") {}
    CheckBox fern{this, 440, "Fern", Rect{10, 10, 90, 20}};
};

TEST_F(OutputTest, CaptionsAreShownAndReadBackAsSet) {
    const char* captions[] = {
        "Plaudrix 1997  DM 1.32",
        "ÄÖÜäöüß € „Anführung“"_cp1252, // umlauts, euro, quotes
        "",
    };
    auto& window = open<LabelledWindow>();
    EXPECT_EQ(probe().shownCaption(window), "Plaudrix 1997");
    for (const char* caption : captions) {
        // The same captions go through a top-level window and a control. The casts give both
        // pointers the common type that the list needs.
        for (Window* row : {static_cast<Window*>(&window), static_cast<Window*>(&window.fern)}) {
            row->setCaption(caption);
            EXPECT_EQ(probe().shownCaption(*row), caption);
            EXPECT_EQ(row->caption(), caption);
        }
    }
}

TEST_F(OutputTest, CaptionSetBeforeCreationBecomesTheTitle) {
    auto created = std::make_unique<LabelledWindow>();
    // Replaces the constructor's caption while there is no window on the screen yet, so the object
    // has to keep the text and hand it over at creation.
    created->setCaption("Plaudrix 1997  -  Install");
    EXPECT_EQ(created->caption(), "Plaudrix 1997  -  Install");
    auto* window = makeAppear(std::move(created));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(probe().shownCaption(*window), "Plaudrix 1997  -  Install");
    window->close();
}

TEST_F(OutputTest, TimerTicksWithItsIdentifierUntilKilled) {
    constexpr unsigned period = 50;
    constexpr unsigned span = 400;
    auto& window = open<LabelledWindow>();
    ASSERT_TRUE(window.setTimer(7, period));
    probe().letTimePass(span);
    window.killTimer(7);
    std::size_t ticks = window.heard.size();
    EXPECT_GE(ticks, 1u);
    // 400 / 50 + 1 allows at most 9 ticks. The lower bound is just 1, because a platform may merge
    // or delay timer messages and an exact count would fail at random.
    EXPECT_LE(ticks, span / period + 1) << "no more ticks than periods";
    EXPECT_TRUE(std::all_of(window.heard.begin(), window.heard.end(), [](const Heard& h) {
        return h == Heard{"timer", 7};
    }));
    // Three more periods, 150 ms, would bring new ticks if the timer were still running.
    probe().letTimePass(3 * period);
    EXPECT_EQ(window.heard.size(), ticks) << "no tick after killTimer";
}

TEST_F(OutputTest, TwoTimersKeepTheirIdentifiersAndKillingOneLeavesTheOther) {
    auto& window = open<LabelledWindow>();
    ASSERT_TRUE(window.setTimer(1, 40));
    ASSERT_TRUE(window.setTimer(2, 40));
    // Killed before time passes, so that each tick heard in the 250 ms must come from timer 2. The
    // periods are equal, so the identifier is all that tells the two apart.
    window.killTimer(1);
    probe().letTimePass(250);
    window.killTimer(2);
    ASSERT_FALSE(window.heard.empty());
    for (const Heard& h : window.heard)
        EXPECT_EQ(h, (Heard{"timer", 2}));
}

TEST_F(OutputTest, TimerOnAWindowNotCreatedIsRefused) {
    // Built but never made to appear, so there is no window a timer could belong to. The killTimer
    // that follows must cope with that as well.
    LabelledWindow window;
    EXPECT_FALSE(window.setTimer(1, 200));
    window.killTimer(1);
}

TEST_F(OutputTest, LiveTextShowsPositionTextAndCount) {
    auto& window = open<LabelledWindow>();
    window.drawNow([](Surface& s) {
        // The count cuts the text: 12 characters of "Startdatum :XYZ" end at the colon.
        s.textOut(20, 60, "Startdatum :XYZ", 12);
        s.textOut(200, 100, "für Windows 95"_cp1252, 3);
    });
    EXPECT_TRUE(probe().showsText(window, 20, 60, "Startdatum :", 12, false));
    // The next three checks each get one thing wrong: too long a text, too short a text although
    // it is a true beginning, and a position 4 pixels off. They make sure that the probe itself is
    // strict.
    EXPECT_FALSE(probe().showsText(window, 20, 60, "Startdatum :XYZ", 15, false));
    EXPECT_FALSE(probe().showsText(window, 20, 60, "Startdatum", 10, false));
    EXPECT_FALSE(probe().showsText(window, 24, 60, "Startdatum :", 12, false));
    EXPECT_TRUE(probe().showsText(window, 200, 100, "für"_cp1252, 3, false));
    EXPECT_FALSE(probe().showsText(window, 200, 100, "fur", 3, false));
}

// Measured as drawn, in the platform's System font at 96 DPI (the scale the rig runs at).
TEST_F(OutputTest, TextWidthsAreMeasuredAsTheTextsAreDrawn) {
    auto& window = open<LabelledWindow>();
    struct Case {
        const char* text;
        int width;
    } cases[] = {{"", 0},    {"06", 16},           {".", 4},          {", ", 8},
                 {"Mo", 20}, {"Startdatum :", 78}, {"für"_cp1252, 17}};
    window.drawNow([&](Surface& s) {
        for (const Case& c : cases)
            EXPECT_EQ(s.textWidth(c.text), c.width) << "\"" << c.text << "\"";
        EXPECT_EQ(s.textWidth("Mo, 06", 2), 20) << "the count's characters only";
    });
}

// A date drawn piece by piece, each piece with its own count, reads as the date drawn in one
// piece: no piece runs into the next and no gap opens between two, live and in a repaint.
TEST_F(OutputTest, TextInPiecesReadsAsItsJoinedText) {
    const TextSpan date[] = {{"Sa", 2}, {", 02", 2}, {"02", 2},  {".", 1},
                             {"01", 2}, {".", 1},    {"2027", 4}};
    const TextSpan time[] = {{"09", 2}, {":", 1}, {"05", 2}, {":", 1}, {"17", 2}};
    auto& window = open<LabelledWindow>();
    window.paint = [&](Surface& s) { s.textOutInPieces(160, 75, time); };
    window.drawNow([&](Surface& s) { s.textOutInPieces(20, 60, date); });
    EXPECT_TRUE(probe().showsTextInPieces(window, 20, 60, "Sa, 02.01.2027", false));
    EXPECT_FALSE(probe().showsTextInPieces(window, 20, 60, "Sa,02.01.2027", false));
    EXPECT_FALSE(probe().showsTextInPieces(window, 20, 60, "Sa , 02.01.2027", false));
    probe().repaint(window);
    EXPECT_TRUE(probe().showsTextInPieces(window, 160, 75, "09:05:17", true));
}

TEST_F(OutputTest, RepaintRunsThePaintHookOnTheRepaintsSurface) {
    auto& window = open<LabelledWindow>();
    window.paint = [](Surface& s) {
        s.textOut(200, 65, "DM 1.32DM", 7);
        s.textOut(200, 45, "Betrag :", 8);
    };
    int paintsBefore = window.paints;
    probe().repaint(window);
    // Asks for more paints and not for exactly one more, as the platform may add paints of its
    // own.
    EXPECT_GT(window.paints, paintsBefore);
    EXPECT_TRUE(probe().showsText(window, 200, 65, "DM 1.32", 7, true));
    EXPECT_FALSE(probe().showsText(window, 200, 65, "DM 1.32DM", 9, true));
    EXPECT_TRUE(probe().showsText(window, 200, 45, "Betrag :", 8, true));
}

// An amount the window draws itself in two pieces, "DM" and the number further right, with the
// object that names it lying over both.
class AmountWindow : public ProbeWindow {
public:
    AmountWindow() : ProbeWindow(nullptr, "Plaudrix 1997") {
        paint = [this](Surface& s) { drawAmount(s); };
    }
    std::string number = "0.00";
    AccessibleText label{this, 509, "Betrag :", Rect{200, 45, 140, 16}};
    AccessibleText amount{this, 510, "DM 0.00", Rect{200, 65, 140, 16}};
    PushButton start{this, 101, "Start", Rect{10, 10, 100, 25}};

    void show(const std::string& value) {
        // Stored before anything is drawn: drawAmount reads it now, and a later repaint reads it
        // again.
        number = value;
        drawNow([&](Surface& s) { drawAmount(s); });
        amount.setName("DM " + number);
    }
    bool shown(bool inRepaint) {
        // Both pieces must be there, "DM" at x 200 and the number at x 240. The amount object
        // covers x 200 to 340 and so lies over both.
        return probe().showsText(*this, 200, 65, "DM", 2, inRepaint) &&
               probe().showsText(*this, 240, 65, number.c_str(), static_cast<int>(number.size()),
                                 inRepaint);
    }

private:
    void drawAmount(Surface& s) {
        s.textOut(200, 65, "DM");
        s.textOut(240, 65, number);
    }
};

TEST_F(OutputTest, ADrawnTextIsNamedAndWhatTheWindowDrawsUnderItStays) {
    auto& window = open<AmountWindow>();
    EXPECT_EQ(probe().shownCaption(window.amount), "DM 0.00");
    EXPECT_EQ(probe().shownCaption(window.label), "Betrag :");
    probe().repaint(window);
    probe().settle();
    EXPECT_TRUE(window.shown(true)) << "a repaint";
    // "0.12" comes twice to show that setting a name the object already has does no harm to the
    // drawing; "12.36" is one character longer than the others.
    for (std::string number : {"0.12", "0.12", "1.32", "12.36"}) {
        window.show(number);
        probe().settle(); // the object's own repaint, if the platform sends one
        EXPECT_EQ(probe().shownCaption(window.amount), "DM " + number);
        EXPECT_EQ(window.amount.name(), "DM " + number);
        EXPECT_TRUE(window.shown(false)) << number;
    }
    probe().repaint(window);
    probe().settle();
    EXPECT_TRUE(window.shown(true)) << "after a repaint";
}

TEST_F(OutputTest, ADrawnTextTakesNoFocus) {
    auto& window = open<AmountWindow>();
    for (int press = 0; press < 3; ++press) {
        // Start is the one control here that takes the focus, so each Tab must come back to it and
        // pass over both text objects.
        probe().pressKey(window, keyTab);
        EXPECT_TRUE(probe().shownFocused(window.start)) << "Tab " << press;
    }
}

} // namespace
} // namespace toolkit::conformance
