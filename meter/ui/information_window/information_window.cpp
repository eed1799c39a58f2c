#include "meter/ui/information_window/information_window.h"

#include "charset/cp1252_literal.h"
#include "charset/decimal.h"
#include "meter/tariff/tariff.h"
#include "meter/texts/cost_limit_entry.h"
#include "meter/texts/fixed_text.h"
#include "meter/ui/common/meter_resources.h"
#include "meter/ui/common/meter_window_class.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// Nine blanks before the words and ten after them: 47 characters.
constexpr std::string_view productLine = "         Plaudrix 1997 für Windows 95          "_cp1252;
static_assert(productLine.size() == 47);

constexpr int textLeft = 20;
constexpr int firstTextTop = 45;
constexpr int lineHeight = 20;
// The room of a line's object: to the client area's right edge, one line of the system font.
constexpr int lineObjectRight = 330;
constexpr int lineObjectHeight = 16;
constexpr int firstLineObjectId = 801;

// "Tarif 1997: 12 Pfennig je Einheit", the Pfennig from the tariff's unit price.
constexpr FixedText<40> unitPriceLine = [] {
    FixedText<40> line("Tarif 1997: ");
    appendDecimal(line, tariff1997.unitPrice().pfennigPerUnit);
    line.append(" Pfennig je Einheit");
    return line;
}();

// The lines below the product line; the cost limit's line is the window's own, after "Hilfe".
constexpr std::array<std::string_view, 13> lines = {
    "Der Gebührenzähler für Ihre Telefonate"_cp1252,
    "Version 1.0",
    "",
    unitPriceLine.view(),
    "City, Region 50, Region 200 und Fern",
    "Werktag, Samstag, Sonntag und Feiertag",
    "",
    "Start und Stop messen das Gespräch,"_cp1252,
    "der Betrag läuft im Fenster mit."_cp1252,
    "Hilfe: Taste F1",
    "",
    "",
    "Copyright © 1997 Plaudrix"_cp1252,
};

constexpr std::size_t costLimitLineIndex = 10;
static_assert(lines[costLimitLineIndex - 1] == "Hilfe: Taste F1");

} // namespace

InformationWindow::InformationWindow(toolkit::Window* parent, std::string title,
                                     std::optional<Pfennig> costLimit)
    : Window(parent, std::move(title)), costLimitLine_(costLimitLine(costLimit)),
      closeButton_(this, ID_INFO_CLOSE_BUTTON, "Schließen"_cp1252, toolkit::Rect{70, 320, 200, 25},
                   toolkit::ButtonKind::Default) {
    toolkit::WindowAttributes& window = attributes();
    window.style = toolkit::ownedWindowStyle;
    window.x = 200;
    window.y = 80;
    window.width = 340;
    window.height = 385;
    disableAutoCreate();
    int id = firstLineObjectId;
    lineObjects_.push_back(std::make_unique<toolkit::AccessibleText>(
        this, id++, std::string(productLine),
        toolkit::Rect{5, 5, lineObjectRight - 5, lineObjectHeight}));
    int top = firstTextTop;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lineAt(index);
        if (!line.empty())
            lineObjects_.push_back(std::make_unique<toolkit::AccessibleText>(
                this, id++, std::string(line),
                toolkit::Rect{textLeft, top, lineObjectRight - textLeft, lineObjectHeight}));
        top += lineHeight;
    }
}

std::string_view InformationWindow::lineAt(std::size_t index) const {
    return index == costLimitLineIndex ? costLimitLine_.view() : lines[index];
}

void InformationWindow::windowClassHook(toolkit::WindowClass& windowClass) {
    Window::windowClassHook(windowClass);
    setMeterWindowClass(windowClass);
}

void InformationWindow::paintHook(toolkit::Surface& surface) {
    surface.textOut(5, 5, productLine);
    int top = firstTextTop;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lineAt(index);
        if (!line.empty())
            surface.textOut(textLeft, top, line);
        top += lineHeight;
    }
}

void InformationWindow::onControl(int controlId, toolkit::Notification notification) {
    if (controlId == ID_INFO_CLOSE_BUTTON && notification == toolkit::Notification::Clicked) {
        close();
        return;
    }
    Window::onControl(controlId, notification);
}

void InformationWindow::onEscape() {
    close();
}
