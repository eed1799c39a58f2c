#include "charset/cp1252_literal.h"
#include "meter/calculator/calculator_texts.h"
#include "meter/ui/calculator_window/calculator_controls.h"
#include "meter/ui/calculator_window/calculator_geometry.h"
#include "meter/ui/calculator_window/calculator_window.h"
#include "meter/ui/common/meter_resources.h"
#include "meter/ui/testing/meter_test_support.h"
#include "meter/ui/testing/own_directory.h"
#include "toolkit/headless/test_access.h"
#include "toolkit/help/help_viewer.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;
namespace headless = toolkit::headless;
using namespace calculatorgeometry;

namespace {

toolkit::Control& control(toolkit::Window& window, int id) {
    toolkit::Control* found = headless::childControl(window, id);
    if (!found)
        throw std::logic_error("no control " + std::to_string(id));
    return *found;
}

std::string rowName(toolkit::Window& window, int row) {
    return static_cast<toolkit::AccessibleText&>(control(window, calculatorRowId(row))).name();
}

// The amount of a cell as its row's object names it.
std::string cellNamed(toolkit::Window& window, int row, int hour) {
    std::string name = rowName(window, row);
    for (int tab = 0; tab <= hour; ++tab)
        name.erase(0, name.find('\t') + 1);
    return name.substr(0, name.find('\t'));
}

CalculatorWindow& openCalculator(MeterScene& meter) {
    headless::chooseMenuCommand(meter.window, CM_EXTRAS_CALCULATOR);
    CalculatorWindow* calculator = ownedWindowOf<CalculatorWindow>(meter.window);
    if (!calculator)
        throw std::logic_error("no Tarifrechner opened");
    return *calculator;
}

void typeMinutes(CalculatorWindow& calculator, const std::string& text) {
    auto& edit = static_cast<toolkit::Edit&>(control(calculator, calculatorMinutesEditId));
    edit.setFocus();
    edit.setText("");
    headless::typeText(edit, text);
}

TEST(CalculatorWindow, OpensFromTheMenuOnceWithTheMetersArea) {
    runMeter({}, [](MeterScene& meter) {
        meter.click(ID_AREA_FERN);
        CalculatorWindow& calculator = openCalculator(meter);
        EXPECT_EQ(calculator.caption(), "Tarifrechner");
        EXPECT_EQ(calculator.parent(), &meter.window);
        EXPECT_EQ(calculator.prices().area, TariffArea::Fern);
        EXPECT_EQ(calculator.prices().minutes, 10);
        EXPECT_TRUE(
            static_cast<toolkit::CheckBox&>(control(calculator, calculatorAreaBoxId(3))).checked());
        EXPECT_EQ(static_cast<toolkit::Edit&>(control(calculator, calculatorMinutesEditId)).text(),
                  "10");
        headless::chooseMenuCommand(meter.window, CM_EXTRAS_CALCULATOR);
        EXPECT_EQ(meter.window.ownedWindows().size(), 1u);
        EXPECT_TRUE(headless::pressKey(calculator, headless::keyEscape));
        EXPECT_EQ(ownedWindowOf<CalculatorWindow>(meter.window), nullptr);
    });
}

// City for ten minutes: 3 units at night, 7 on workdays 9 to 18 Uhr, 5 in between. Fern for
// four hours from 23 Uhr: the night into Saturday pays the weekend's rate after 2 Uhr.
TEST(CalculatorWindow, RowsAndWordsFollowTheAreaAndTheLength) {
    runMeter({}, [](MeterScene& meter) {
        CalculatorWindow& calculator = openCalculator(meter);
        EXPECT_EQ(rowName(calculator, 0).substr(0, 11), "Mo\tDM 0.36\t");
        EXPECT_EQ(cellNamed(calculator, 0, 9), "DM 0.84");
        EXPECT_EQ(cellNamed(calculator, 5, 9), "DM 0.60");
        EXPECT_EQ(control(calculator, calculatorCheapestTextId).caption(),
                  "Am günstigsten: DM 0.36 bei Beginn Mo–So 0–4 und 21–23 Uhr."_cp1252);
        EXPECT_EQ(control(calculator, calculatorDearestTextId).caption(),
                  "Am teuersten: DM 0.84 bei Beginn Mo–Fr 9–17 Uhr."_cp1252);
        EXPECT_EQ(control(calculator, calculatorHolidayNoteId).caption(),
                  "Ein Feiertag kostet wie ein Sonntag.");

        headless::click(control(calculator, calculatorAreaBoxId(3)));
        typeMinutes(calculator, "240");
        EXPECT_EQ(cellNamed(calculator, 3, 23), "DM 55.56");
        EXPECT_EQ(cellNamed(calculator, 4, 23), "DM 69.24");
        EXPECT_EQ(cellNamed(calculator, 6, 23), "DM 55.56");
        for (int i = 0; i < areaCount; ++i)
            EXPECT_EQ(static_cast<toolkit::CheckBox&>(control(calculator, calculatorAreaBoxId(i)))
                          .checked(),
                      i == 3);
        // Clicking the chosen area again keeps it chosen.
        headless::click(control(calculator, calculatorAreaBoxId(3)));
        EXPECT_TRUE(
            static_cast<toolkit::CheckBox&>(control(calculator, calculatorAreaBoxId(3))).checked());
        EXPECT_EQ(calculator.prices().area, TariffArea::Fern);
        for (int row = 0; row < weekDayCount; ++row)
            EXPECT_EQ(rowName(calculator, row), gridRowName(calculator.prices(), row));
    });
}

// The grid follows each key typed; a length out of range keeps the last good one.
TEST(CalculatorWindow, ALengthOutOfRangeKeepsTheGridAndSaysWhatIsWanted) {
    runMeter({}, [](MeterScene& meter) {
        CalculatorWindow& calculator = openCalculator(meter);
        const struct {
            const char* typed;
            int kept;
        } cases[] = {{"0", 30}, {"601", 60}, {"", 30}, {"1,5", 1}};
        for (const auto& c : cases) {
            typeMinutes(calculator, "30");
            typeMinutes(calculator, c.typed);
            EXPECT_EQ(calculator.prices().minutes, c.kept) << c.typed;
            EXPECT_EQ(rowName(calculator, 2), gridRowName(weekPrices(TariffArea::City, c.kept), 2))
                << c.typed;
            EXPECT_EQ(control(calculator, calculatorMinutesHintId).caption(),
                      "Bitte eine Dauer von 1 bis 600 Minuten eingeben.")
                << c.typed;
        }
        typeMinutes(calculator, "600");
        EXPECT_EQ(calculator.prices().minutes, 600);
        EXPECT_EQ(control(calculator, calculatorMinutesHintId).caption(), "");
    });
}

// Each cell is filled in its shade's colour with one mark for each shade above the cheapest,
// a cheapest cell framed, its amount centred in it.
TEST(CalculatorWindow, CellsAreShadedMarkedAndHoldTheirAmounts) {
    runMeter({}, [](MeterScene& meter) {
        CalculatorWindow& calculator = openCalculator(meter);
        headless::clearTextRecords(calculator);
        headless::repaint(calculator);
        const auto& fills = headless::fillRecords(calculator);
        const auto& texts = headless::textRecords(calculator);
        const auto& lines = headless::lineRecords(calculator);
        const WeekPrices& prices = calculator.prices();
        const auto fillAt = [&](const toolkit::Rect& r) {
            return std::find_if(fills.begin(), fills.end(),
                                [&](const auto& f) { return f.rect == r; });
        };
        const toolkit::Rect cheap = cellPlace(0, 0);
        const toolkit::Rect middle = cellPlace(0, 7);
        const toolkit::Rect dear = cellPlace(0, 9);
        ASSERT_NE(fillAt(cheap), fills.end());
        ASSERT_NE(fillAt(middle), fills.end());
        ASSERT_NE(fillAt(dear), fills.end());
        EXPECT_NE(fillAt(cheap)->colour, fillAt(dear)->colour);
        EXPECT_NE(fillAt(cheap)->colour, fillAt(middle)->colour);
        const auto marksIn = [&](const toolkit::Rect& cell) {
            return std::count_if(fills.begin(), fills.end(), [&](const auto& f) {
                return f.rect.width < cell.width && f.rect.x >= cell.x &&
                       f.rect.x + f.rect.width <= cell.x + cell.width && f.rect.y >= cell.y &&
                       f.rect.y + f.rect.height <= cell.y + cell.height;
            });
        };
        EXPECT_EQ(marksIn(cheap), 0);
        EXPECT_EQ(marksIn(dear), shadeCount - 1);
        EXPECT_EQ(marksIn(middle), shadeOf(prices, prices.at(0, 7)));
        const auto framed = [&](const toolkit::Rect& cell) {
            return std::any_of(lines.begin(), lines.end(), [&](const auto& l) {
                return l.x1 == cell.x + 1 && l.y1 == cell.y + 1 && l.colour == toolkit::black;
            });
        };
        EXPECT_TRUE(framed(cheap));
        EXPECT_FALSE(framed(dear));
        EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                               [&](const auto& t) {
                                   return t.text == "0.84" && t.x == dear.x + dear.width / 2 &&
                                          t.align == toolkit::TextAlign::Centre;
                               }),
                  texts.end());
    });
}

TEST(CalculatorWindow, KopierenAndCtrlCCopyTheGridButNotFromTheEdit) {
    runMeter({}, [](MeterScene& meter) {
        CalculatorWindow& calculator = openCalculator(meter);
        headless::click(control(calculator, calculatorCopyButtonId));
        EXPECT_EQ(headless::clipboardText(), calculatorClipboardText(calculator.prices()));
        typeMinutes(calculator, "45");
        headless::pressKey(calculator, headless::letterKey('C'), headless::KeyModifier::Control);
        EXPECT_NE(headless::clipboardText(), calculatorClipboardText(calculator.prices()))
            << "Ctrl+C in the edit is the edit's own";
        headless::click(control(calculator, calculatorAreaBoxId(1)));
        EXPECT_TRUE(headless::pressKey(calculator, headless::letterKey('C'),
                                       headless::KeyModifier::Control));
        EXPECT_EQ(headless::clipboardText(), calculatorClipboardText(calculator.prices()));
        EXPECT_NE(headless::clipboardText().find("Tarifrechner: Region 50, 45 Minuten"),
                  std::string::npos);
        headless::holdClipboard(true);
        headless::click(control(calculator, calculatorCopyButtonId));
        headless::holdClipboard(false);
        ASSERT_FALSE(headless::messageBoxes().empty());
    });
}

// The meter's help file in an empty current directory of the test's own.
class CalculatorHelp : public InDirectoryOfItsOwn {
protected:
    void SetUp() override { enter("calculator-help", true); }
};

TEST_F(CalculatorHelp, F1OpensTheTopicTarifrechner) {
    runMeter({}, [](MeterScene& meter) {
        CalculatorWindow& calculator = openCalculator(meter);
        EXPECT_TRUE(headless::pressKey(calculator, headless::keyF1));
        const std::vector<toolkit::Window*> viewers = toolkit::help::viewersOf(calculator);
        ASSERT_EQ(viewers.size(), 1u);
        auto* topic = dynamic_cast<toolkit::help::HelpTopicWindow*>(viewers[0]);
        ASSERT_NE(topic, nullptr) << "the topic itself, not the index";
        headless::repaint(*topic);
        const auto& texts = headless::textRecords(*topic);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front().text, "Tarifrechner");
        EXPECT_TRUE(headless::messageBoxes().empty());
    });
}

} // namespace
