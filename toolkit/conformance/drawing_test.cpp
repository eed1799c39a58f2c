#include "charset/cp1252_literal.h"
#include "toolkit/conformance/fixture.h"

namespace toolkit::conformance {
namespace {

using DrawingTest = ToolkitConformance;

class DrawingWindow : public ProbeWindow {
public:
    DrawingWindow() : ProbeWindow(nullptr, "Zeichnen") {}
    PushButton overview{this, 904, "Ü&bersicht"_cp1252, Rect{10, 230, 100, 25}};
    PushButton closeButton{this, 903, "Schließen"_cp1252, Rect{120, 230, 100, 25}};
};

// A drawn text that writes its caption after a label of its own.
class CaptionRow : public DrawnText {
public:
    CaptionRow(Window* parent) : DrawnText(parent, 905, "Januar\t3", Rect{10, 160, 200, 20}) {}
    int paints = 0;

protected:
    // The base hook is not called, so the row shows just these two texts. caption() is read at
    // each paint, so a new caption appears with the next repaint.
    void paintHook(Surface& surface) override {
        ++paints;
        surface.textOut(2, 1, "Zeile:");
        surface.textOut(60, 1, caption());
    }
};

class RowWindow : public ProbeWindow {
public:
    RowWindow() : ProbeWindow(nullptr, "Zeilen") {}
    CaptionRow row{this};
};

constexpr Colour blue{91, 155, 213};
constexpr Colour amber{255, 192, 0};
constexpr Colour grey{160, 160, 160};

TEST_F(DrawingTest, FillsHatchesAndLinesShowInTheirColours) {
    struct Fill {
        Rect rect;
        Colour colour;
        Hatch hatch;
    };
    // One table serves both the drawing and the checks. The rectangles start 50 apart and are 40
    // wide, so no fill touches its neighbour.
    const Fill fills[] = {
        {{20, 20, 40, 60}, blue, Hatch::None},
        {{70, 20, 40, 60}, amber, Hatch::ForwardDiagonal},
        {{120, 20, 40, 60}, blue, Hatch::Cross},
        {{170, 20, 40, 60}, amber, Hatch::Horizontal},
        {{220, 20, 40, 60}, blue, Hatch::BackwardDiagonal},
    };
    auto& window = open<DrawingWindow>();
    window.paint = [&](Surface& s) {
        for (const Fill& fill : fills)
            s.fillRect(fill.rect, fill.colour, fill.hatch);
        s.line(20, 120, 260, 120, grey);
        s.line(300, 20, 300, 200, black);
    };
    // The paint function was set after the window had opened, so nothing of it shows until this
    // repaint.
    probe().repaint(window);
    for (const Fill& fill : fills) {
        EXPECT_TRUE(probe().showsFill(window, fill.rect, fill.colour, fill.hatch))
            << fill.rect.x << " hatch " << static_cast<int>(fill.hatch);
        // Same place and hatch in a colour that no fill uses, which shows that the colour is
        // really compared.
        EXPECT_FALSE(probe().showsFill(window, fill.rect, grey, fill.hatch)) << fill.rect.x;
    }
    EXPECT_FALSE(probe().showsFill(window, fills[1].rect, amber, Hatch::None))
        << "a hatched fill is not a plain one";
    EXPECT_TRUE(probe().showsLine(window, 20, 120, 260, 120, grey));
    EXPECT_TRUE(probe().showsLine(window, 300, 20, 300, 200, black));
    // One row below the line drawn at 120, so a line has to be found at its exact height.
    EXPECT_FALSE(probe().showsLine(window, 20, 121, 260, 121, grey));
}

TEST_F(DrawingTest, AlignedTextsStandWithTheirLeftMiddleOrRightAtX) {
    auto& window = open<DrawingWindow>();
    window.paint = [](Surface& s) {
        // All three texts share x = 200 and differ only in which part of the text stands there.
        // Asking for another alignment at the same x must fail.
        s.alignedTextOut(200, 20, "147,60", TextAlign::Centre);
        s.alignedTextOut(200, 60, "50,00", TextAlign::Right);
        s.alignedTextOut(200, 100, "März"_cp1252, TextAlign::Left);
    };
    probe().repaint(window);
    EXPECT_TRUE(probe().showsAlignedText(window, 200, 20, "147,60", TextAlign::Centre));
    EXPECT_FALSE(probe().showsAlignedText(window, 200, 20, "147,60", TextAlign::Left));
    EXPECT_TRUE(probe().showsAlignedText(window, 200, 60, "50,00", TextAlign::Right));
    EXPECT_FALSE(probe().showsAlignedText(window, 200, 60, "50,00", TextAlign::Centre));
    EXPECT_TRUE(probe().showsAlignedText(window, 200, 100, "März"_cp1252, TextAlign::Left));
}

TEST_F(DrawingTest, TheClipboardHoldsTheTextInBothForms) {
    // In code page 1252 the euro sign and the German quotation marks have byte values that differ
    // from their Unicode numbers, so merely widening the bytes would not bring this text back in
    // both forms. Tabs and line ends must survive too.
    const std::string text = "Monat\tDM\r\nMärz\t1,32 €\r\n„Summe“\t147,60\r\n"_cp1252;
    auto& window = open<DrawingWindow>();
    ASSERT_TRUE(copyTextToClipboard(window, text));
    EXPECT_EQ(probe().clipboardText(false), text);
    EXPECT_EQ(probe().clipboardText(true), text);
    ASSERT_TRUE(copyTextToClipboard(window, "Zweite"));
    EXPECT_EQ(probe().clipboardText(false), "Zweite") << "in place of what it held";
    EXPECT_EQ(probe().clipboardText(true), "Zweite");
}

TEST_F(DrawingTest, TheKeyHookKnowsWhetherControlIsHeld) {
    auto& window = open<DrawingWindow>();
    std::vector<bool> controlHeld;
    window.key = [&](int key) {
        // Keys other than C are refused and leave no entry, so the list has one value per press of
        // C.
        if (key != letterKey('C'))
            return false;
        controlHeld.push_back(keys::modifierHeld(KeyModifier::Control));
        return true;
    };
    probe().pressKey(window, letterKey('C'), KeyModifier::Control);
    // The second press comes without Control and must read false, so the modifier may not linger
    // from the first.
    probe().pressKey(window, letterKey('C'));
    EXPECT_EQ(controlHeld, (std::vector<bool>{true, false}));
    EXPECT_FALSE(keys::modifierHeld(KeyModifier::Control)) << "once the key is handled";
}

TEST_F(DrawingTest, AltAndTheAccessLetterPressTheButton) {
    auto& window = open<DrawingWindow>();
    // The button answers as if clicked, with a notification and no command. No key hook is set on
    // this window, so the key itself leaves no entry.
    probe().pressKey(window, letterKey('B'), KeyModifier::Alt);
    EXPECT_EQ(window.heard, (std::vector<Heard>{{"control", 904}}));
    window.heard.clear();
    probe().pressKey(window, letterKey('Q'), KeyModifier::Alt);
    EXPECT_TRUE(window.heard.empty()) << "no button has Q";
    // The same press as the first, so the only difference is the disabled button.
    window.overview.setEnabled(false);
    probe().pressKey(window, letterKey('B'), KeyModifier::Alt);
    EXPECT_TRUE(window.heard.empty()) << "a disabled button takes no access key";
}

TEST_F(DrawingTest, ADrawnTextDrawsItselfAndReadsAsItsCaption) {
    auto& window = open<RowWindow>();
    EXPECT_EQ(probe().shownCaption(window.row), "Januar\t3");
    probe().repaint(window.row);
    // Opening the window may already have painted the row, so the exact count is left open.
    EXPECT_GT(window.row.paints, 0);
    // The 6 is the length of the label, just as 11 below is that of "März 147,60".
    EXPECT_TRUE(probe().showsText(window.row, 2, 1, "Zeile:", 6, true));
    window.row.setCaption("März 147,60"_cp1252);
    probe().repaint(window.row);
    EXPECT_EQ(probe().shownCaption(window.row), "März 147,60"_cp1252);
    EXPECT_TRUE(probe().showsText(window.row, 60, 1, "März 147,60"_cp1252, 11, true));
    EXPECT_FALSE(probe().shownFocused(window.row));
}

} // namespace
} // namespace toolkit::conformance
