#include "meter/ui/cost_limit_dialog/cost_limit_dialog.h"

#include "charset/cp1252_literal.h"
#include "meter/texts/cost_limit_entry.h"
#include "meter/ui/common/meter_resources.h"
#include "meter/ui/common/meter_window_class.h"

#include <string>

using toolkit::Rect;

namespace {

// "99999,99" and room for blanks around it.
constexpr int entryTextLimit = 10;

constexpr std::string_view badEntryMessage =
    "Bitte geben Sie die Kostengrenze als Betrag in DM ein, zum Beispiel 5,00. Ein leeres Feld "
    "oder 0 schaltet die Kostengrenze aus. Die bisherige Kostengrenze bleibt bestehen."_cp1252;

} // namespace

CostLimitDialog::CostLimitDialog(toolkit::Window* parent, CostLimitWatch& watch)
    : Window(parent, "Kostengrenze"), watch_(watch),
      label_(this, ID_COST_LIMIT_LABEL, "Warnen ab DM:", Rect{15, 18, 105, 20}),
      entry_(this, ID_COST_LIMIT_ENTRY, std::string(costLimitEntryText(watch.limit()).view()),
             Rect{125, 15, 90, 24}, entryTextLimit),
      okButton_(this, ID_COST_LIMIT_OK, "OK", Rect{20, 55, 90, 25}, toolkit::ButtonKind::Default),
      cancelButton_(this, ID_COST_LIMIT_CANCEL, "Abbruch", Rect{125, 55, 90, 25}) {
    toolkit::WindowAttributes& window = attributes();
    window.style = toolkit::ownedWindowStyle | toolkit::Style::SystemMenu;
    window.x = 120;
    window.y = 200;
    window.width = 245;
    window.height = 130;
    disableAutoCreate();
}

void CostLimitDialog::windowClassHook(toolkit::WindowClass& windowClass) {
    Window::windowClassHook(windowClass);
    setMeterWindowClass(windowClass);
}

// Runs once the window exists: the user types at once.
void CostLimitDialog::setUpHook() {
    Window::setUpHook();
    entry_.setFocus();
}

void CostLimitDialog::onControl(int controlId, toolkit::Notification notification) {
    if (notification == toolkit::Notification::Clicked && controlId == ID_COST_LIMIT_OK)
        return takeEntry();
    if (notification == toolkit::Notification::Clicked && controlId == ID_COST_LIMIT_CANCEL)
        return close();
    Window::onControl(controlId, notification);
}

void CostLimitDialog::onEscape() {
    close();
}

void CostLimitDialog::takeEntry() {
    const CostLimitEntry entry = parseCostLimit(entry_.text());
    switch (entry.kind) {
    case CostLimitEntry::Kind::Invalid:
        toolkit::messageBox(*this, badEntryMessage, "Kostengrenze");
        entry_.setFocus();
        return;
    case CostLimitEntry::Kind::Off:
        watch_.setLimit(std::nullopt);
        break;
    case CostLimitEntry::Kind::Limit:
        watch_.setLimit(entry.limit);
        break;
    }
    close();
}
