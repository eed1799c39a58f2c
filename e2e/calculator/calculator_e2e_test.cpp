// The Tarifrechner of the real Plaudrix.exe under Wine: opened from the menu Extras by real key
// presses; its seven rows read from outside (MSAA) against prices this test works out itself,
// second by second from the tariff's tables; the area and the length changed by keys; Ctrl+C
// and both forms of the clipboard; F1; Esc. Arguments: Plaudrix.exe, the directory for
// artefacts, the help file.
#include "charset/cp1252.h"
#include "e2e/common/accessible_reader.h"
#include "e2e/common/clipboard_reader.h"
#include "e2e/common/keyboard_input.h"
#include "e2e/common/screen_amount.h"
#include "e2e/common/test_arguments.h"
#include "e2e/meter/meter_copy_test.h"
#include "meter/tariff/tariff.h"
#include "meter/ui/calculator_window/calculator_controls.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;
using namespace e2e;

namespace {

fs::path meterProgram;
fs::path artefactDir;
fs::path helpFile;

const std::vector<int> calculatorControls = {calculatorAreaBoxId(0), calculatorMinutesEditId,
                                             calculatorRowId(6), calculatorCopyButtonId,
                                             calculatorCloseButtonId};

// What a call costs that starts on weekday `day` (0 Monday .. 6 Sunday) at `hour` and lasts
// `minutes`: each second at the unit length of its own hour's band on its own day's type (the
// start day's and the stop day's types by their weekdays), the exact sum of units cut to whole
// ones and one more for the unit every call begins with, 12 Pfennig each.
std::int64_t expectedPfennig(int day, int hour, int minutes, TariffArea area) {
    const Tariff& tariff = tariff1997;
    std::int64_t parts = 0; // of a unit, in tariff.unitDenominator()
    const std::int64_t start = (std::int64_t{day} * 24 + hour) * 3600;
    for (std::int64_t second = start; second < start + minutes * 60; ++second) {
        const int weekday = static_cast<int>(second / 86400 % 7);
        const auto hourOfDay = static_cast<unsigned>(second / 3600 % 24);
        const DayType type = weekday >= 5 ? DayType::Weekend : DayType::Workday;
        const TimeTariff t = timeTariff(tariff.band(tariff.bandOfHour(hourOfDay)), type);
        parts += 2 * tariff.unitDenominator() / tariff.unitLengthInHalfSeconds(t, area);
    }
    return (parts / tariff.unitDenominator() + 1) * 12;
}

std::wstring expectedRow(int day, int minutes, TariffArea area) {
    static const wchar_t* days[] = {L"Mo", L"Di", L"Mi", L"Do", L"Fr", L"Sa", L"So"};
    std::wstring row = days[day];
    for (int hour = 0; hour < 24; ++hour)
        row += L"\t" + screenAmountText(expectedPfennig(day, hour, minutes, area));
    return row;
}

class CalculatorE2E : public MeterCopyTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
        startMeterCopy(meterProgram, artefactDir / "runs", helpFile);
    }
    void TearDown() override {
        MeterCopyTest::TearDown();
        CoUninitialize();
    }

    // A row as a screen reader reads it.
    std::wstring rowRead(int day) {
        const AccessibleFound object =
            accessibleByControl(control(calculator, calculatorRowId(day)));
        return object.found ? object.name : L"(no accessible object)";
    }

    void expectRows(int minutes, TariffArea area) {
        for (int day = 0; day < 7; ++day) {
            const std::wstring wanted = expectedRow(day, minutes, area);
            EXPECT_TRUE(waitUntil([&] { return rowRead(day) == wanted; }))
                << minutes << " min, day " << day << ":\n"
                << toUtf8(rowRead(day)) << "\nwanted\n"
                << toUtf8(wanted);
        }
    }

    void focus(int id) {
        HWND item = control(calculator, id);
        SendMessageW(calculator, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(item), TRUE);
        ASSERT_TRUE(waitForFocus(item));
    }

    HWND calculator = nullptr;
};

TEST_F(CalculatorE2E, RowsReadFromOutsideAreThePricesOfEveryStartHour) {
    // Alt+X opens Extras, T its Tarifrechner.
    ASSERT_TRUE(pressKeys(main, {{'X', VK_MENU}, {'T'}}));
    calculator = waitForReadyWindow(*meter, {L"Tarifrechner", L""}, calculatorControls);
    ASSERT_NE(calculator, nullptr) << "Extras, Tarifrechner opens no window";
    EXPECT_EQ(GetWindow(calculator, GW_OWNER), main);
    EXPECT_TRUE(style(calculator) & WS_SYSMENU) << "a close box";
    EXPECT_TRUE(isChecked(control(calculator, calculatorAreaBoxId(0)))) << "the meter's City";
    expectRows(10, TariffArea::City);

    // Fern by Space on its box; four hours typed: Thursday night into Friday, Friday into
    // Saturday, Sunday into Monday.
    focus(calculatorAreaBoxId(3));
    ASSERT_TRUE(pressKeys(calculator, {{VK_SPACE}}));
    ASSERT_TRUE(waitUntil([&] { return isChecked(control(calculator, calculatorAreaBoxId(3))); }));
    EXPECT_FALSE(isChecked(control(calculator, calculatorAreaBoxId(0))));
    focus(calculatorMinutesEditId);
    HWND edit = control(calculator, calculatorMinutesEditId);
    ASSERT_TRUE(pressKeys(edit, {{VK_END}, {VK_HOME, VK_SHIFT}, {VK_DELETE}}));
    ASSERT_TRUE(typeText(edit, L"240"));
    ASSERT_TRUE(waitUntil([&] { return controlText(edit) == L"240"; }));
    expectRows(240, TariffArea::Fern);
    saveScreenshot(artefactDir / "calculator-fern-240.bmp");

    // Ctrl+C away from the edit: both forms of the table.
    focus(calculatorCopyButtonId);
    ASSERT_TRUE(pressKeys(calculator, {{'C', VK_CONTROL}}));
    ClipboardTexts copied;
    ASSERT_TRUE(waitUntil([&] {
        copied = clipboardTexts();
        return copied.wide.starts_with(L"Tarifrechner: Fern, 240 Minuten\r\n");
    })) << toUtf8(copied.wide);
    EXPECT_NE(copied.wide.find(L"\r\nFr\t"), std::wstring::npos) << toUtf8(copied.wide);
    EXPECT_NE(copied.wide.find(L"\r\nAm günstigsten: "), std::wstring::npos) << toUtf8(copied.wide);
    EXPECT_EQ(copied.narrow, cp1252::fromWide(copied.wide)) << "the 8-bit form is Windows-1252";

    // F1: the help topic, owned by the Tarifrechner (a topic window has "Inhalt").
    ASSERT_TRUE(pressKeys(calculator, {{VK_F1}}));
    HWND topic = waitForHelpTopicOwnedBy(calculator);
    EXPECT_NE(topic, nullptr) << "F1 opens the topic Tarifrechner";
    if (topic) {
        ASSERT_TRUE(pressKeys(topic, {{VK_ESCAPE}}));
        ASSERT_TRUE(waitUntil([&] { return !IsWindow(topic); }));
    }

    ASSERT_TRUE(pressKeys(calculator, {{VK_ESCAPE}}));
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(calculator); })) << "Esc closes it";
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!takeTestArguments(argc, argv,
                           {{"PLAUDRIX.EXE", &meterProgram},
                            {"ARTEFACT_DIR", &artefactDir},
                            {"HELP_FILE", &helpFile}}))
        return 2;
    fs::create_directories(artefactDir);
    return RUN_ALL_TESTS();
}
