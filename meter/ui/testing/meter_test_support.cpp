#include "meter/ui/testing/meter_test_support.h"

#include "charset/cp1252_literal.h"
#include "meter/texts/texts.h"
#include "meter/ui/common/meter_resources.h"
#include "meter/ui/main_window/meter_drawing.h"
#include "toolkit/headless/system_font.h"
#include "toolkit/headless/test_access.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using toolkit::headless::TextRecord;

toolkit::Control& MeterScene::control(int id) const {
    toolkit::Control* found = toolkit::headless::childControl(window, id);
    if (!found)
        throw std::logic_error("no control " + std::to_string(id));
    return *found;
}

toolkit::CheckBox& MeterScene::box(int id) const {
    auto* box = dynamic_cast<toolkit::CheckBox*>(&control(id));
    if (!box)
        throw std::logic_error("control " + std::to_string(id) + " is no check box");
    return *box;
}

void MeterScene::click(int id) const {
    toolkit::headless::click(control(id));
}

std::vector<int> MeterScene::checkedBoxes() const {
    std::vector<int> checked;
    for (int id : {ID_START_WEEKEND, ID_START_WORKDAY, ID_STOP_WEEKEND, ID_STOP_WORKDAY,
                   ID_AREA_CITY, ID_AREA_REGION50, ID_AREA_REGION200, ID_AREA_FERN})
        if (box(id).checked())
            checked.push_back(id);
    return checked;
}

std::string MeterScene::textObjectName(int id) const {
    auto* object = dynamic_cast<toolkit::AccessibleText*>(&control(id));
    if (!object)
        throw std::logic_error("control " + std::to_string(id) + " is no drawn text's object");
    return object->name();
}

std::string MeterScene::amountShown() const {
    return textObjectName(ID_AMOUNT_TEXT);
}

bool MeterScene::callRunning() const {
    return control(ID_STOP_BUTTON).enabled();
}

std::string MeterScene::startReadingShown() const {
    return textObjectName(ID_START_DATE_TEXT) + " " + textObjectName(ID_START_TIME_TEXT);
}

std::string MeterScene::stopReadingShown() const {
    return textObjectName(ID_STOP_DATE_TEXT) + " " + textObjectName(ID_STOP_TIME_TEXT);
}

int runMeter(const TestTime& now, const std::function<void(MeterScene&)>& body,
             CallListFiles& files) {
    namespace headless = toolkit::headless;
    headless::reset();
    headless::defineAccelerators("accelerators_1", {{headless::keyF2, CM_FILE_OPEN},
                                                    {headless::keyF3, CM_FILE_SAVE},
                                                    {headless::keyF1, CM_HELP_INDEX}});
    CallMeterApp app([&now] { return std::make_unique<TestClock>(now); }, files);
    headless::post([&] {
        auto* window = dynamic_cast<CallMeterWindow*>(app.mainWindow());
        if (!window)
            throw std::logic_error("the main window is no CallMeterWindow");
        MeterScene scene{app, *window};
        body(scene);
        if (app.mainWindow() && app.mainWindow()->exists())
            app.mainWindow()->close();
    });
    return app.run();
}

std::vector<TextRecord> drawnTexts(const toolkit::Window& window) {
    return toolkit::headless::textRecords(window);
}

namespace {

// Each piece where the one before it ends in the headless backend's System font.
template <std::size_t N>
std::vector<TextRecord> pieceRecords(int x, int y, const std::array<TextPiece, N>& pieces,
                                     bool inRepaint) {
    std::vector<TextRecord> records;
    for (const TextPiece& piece : pieces) {
        records.push_back({x, y, std::string(piece.text.view()), piece.count, inRepaint});
        x += toolkit::headless::systemFontWidth(piece.text.view());
    }
    return records;
}

} // namespace

std::vector<TextRecord> dateRecords(int x, int y, const CalendarReading& date, bool inRepaint) {
    return pieceRecords(x, y, formatDateText(date), inRepaint);
}

std::vector<TextRecord> timeRecords(int x, int y, const ClockReading& clock, bool inRepaint) {
    return pieceRecords(x, y, formatTimeText(clock), inRepaint);
}

std::vector<TextRecord> labelRecords() {
    return {{20, 10, "Startdatum :", 12, true}, {20, 55, "Startzeit :", 11, true},
            {160, 10, "Stopdatum :", 11, true}, {160, 55, "Stopzeit :", 10, true},
            {450, 45, "Betrag :", 8, true},     {450, 100, "Nächste Einheit :"_cp1252, 17, true}};
}

TextRecord amountRecord(const std::string& text, bool inRepaint) {
    return {450, 65, text, static_cast<int>(text.size()), inRepaint};
}

TextRecord nextUnitRecord(const std::string& text, bool inRepaint) {
    return {450, 120, text, static_cast<int>(text.size()), inRepaint};
}

std::vector<TextRecord> joined(std::initializer_list<std::vector<TextRecord>> parts) {
    std::vector<TextRecord> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

void expectDrawnTextsNamed(toolkit::Window& window) {
    toolkit::headless::clearTextRecords(window);
    toolkit::headless::repaint(window);
    for (const TextRecord& drawn : toolkit::headless::textRecords(window)) {
        const toolkit::AccessibleText* holder = nullptr;
        for (toolkit::Window* child : toolkit::headless::childWindows(window)) {
            auto* object = dynamic_cast<const toolkit::AccessibleText*>(child);
            if (!object)
                continue;
            const toolkit::WindowAttributes& a = object->attributes();
            if (drawn.y >= a.y && drawn.y < a.y + a.height && drawn.x >= a.x &&
                drawn.x < a.x + a.width)
                holder = object;
        }
        ASSERT_NE(holder, nullptr) << "no object at \"" << drawn.text << "\"";
        EXPECT_NE(holder->name().find(drawn.text), std::string::npos)
            << "\"" << holder->name() << "\" lacks \"" << drawn.text << "\"";
    }
}
