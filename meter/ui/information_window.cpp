#include "meter/ui/information_window.h"

#include "meter/ui/meter_resources.h"
#include "meter/ui/meter_window_class.h"

#include <array>
#include <cstring>
#include <utility>

namespace {

// Nine blanks before the words and ten after them: 47 characters.
constexpr const char* productLine = "         Plaudrix 1997 f\xFCr Windows 95          ";
constexpr int productLineCount = 47;

constexpr int textLeft = 20;
constexpr int firstTextTop = 45;
constexpr int lineHeight = 20;

constexpr std::array<const char*, 12> lines = {
    "Der Geb\xFChrenz\xE4hler f\xFCr Ihre Telefonate",
    "Version 1.0",
    "",
    "Tarif 1997: 12 Pfennig je Einheit",
    "City, Region 50, Region 200 und Fern",
    "Werktag, Samstag, Sonntag und Feiertag",
    "",
    "Start und Stop messen das Gespr\xE4"
    "ch,",
    "der Betrag l\xE4uft im Fenster mit.",
    "Hilfe: Taste F1",
    "",
    "Copyright \xA9 1997 Plaudrix",
};

} // namespace

InformationWindow::InformationWindow(toolkit::Window* parent, std::string title)
    : Window(parent, std::move(title)),
      closeButton(this, ID_INFO_CLOSE_BUTTON,
                  "Schlie\xDF"
                  "en",
                  70, 320, 200, 25, toolkit::ButtonKind::Default) {
    toolkit::WindowAttributes& window = attributes();
    window.style = toolkit::ownedWindowStyle;
    window.x = 200;
    window.y = 80;
    window.width = 340;
    window.height = 385;
    disableAutoCreate();
}

void InformationWindow::windowClassHook(toolkit::WindowClass& windowClass) {
    Window::windowClassHook(windowClass);
    // Comes after the base class, so that the meter's settings win where both set the same field.
    setMeterWindowClass(windowClass);
}

void InformationWindow::paintHook(toolkit::Surface& surface) {
    surface.textOut(5, 5, productLine, productLineCount);
    int top = firstTextTop;
    for (const char* line : lines) {
        if (const auto count = static_cast<int>(std::strlen(line)); count > 0)
            surface.textOut(textLeft, top, line, count);
        top += lineHeight;
    }
}

void InformationWindow::onControl(int controlId, toolkit::Notification notification) {
    // Other notifications of the button, and those of other controls, go on to the base class.
    if (controlId == ID_INFO_CLOSE_BUTTON && notification == toolkit::Notification::Clicked) {
        close();
        return;
    }
    Window::onControl(controlId, notification);
}

void InformationWindow::onEscape() {
    close();
}
