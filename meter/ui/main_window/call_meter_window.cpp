#include "meter/ui/main_window/call_meter_window.h"

#include "charset/cp1252_literal.h"
#include "meter/ui/calculator_window/calculator_window.h"
#include "meter/ui/common/meter_help.h"
#include "meter/ui/common/meter_resources.h"
#include "meter/ui/common/meter_window_class.h"
#include "meter/ui/cost_limit_dialog/cost_limit_dialog.h"
#include "meter/ui/information_window/information_window.h"
#include "meter/ui/main_window/meter_drawing.h"
#include "toolkit/help.h"

#include <cassert>
#include <utility>

using toolkit::Rect;
using toolkit::Style;

namespace {

constexpr unsigned meterTimerPeriodMs = 200;
// "Region 200" needs three pixels more than the other boxes under the platform's system font.
constexpr int regionBoxWidth = 93;

} // namespace

CallMeterWindow::CallMeterWindow(toolkit::Window* parent, std::string title,
                                 std::unique_ptr<ClockSource> clock, CallListFiles& files)
    : Window(parent, std::move(title)),
      startButton_(this, ID_START_BUTTON, "Start", Rect{300, 15, 100, 25}),
      stopButton_(this, ID_STOP_BUTTON, "Stop", Rect{300, 60, 100, 25}),
      startDayGroup_(this, ID_START_DAY_GROUP, "Starttag:", Rect{20, 115, 100, 130}),
      startWeekend_(this, ID_START_WEEKEND, "Samstag/", Rect{25, 140, 90, 20}),
      startSundayLabel_(this, ID_START_SUNDAY_LABEL, "Sonntag/", Rect{40, 160, 60, 20}),
      startHolidayLabel_(this, ID_START_HOLIDAY_LABEL, "Feiertag", Rect{40, 180, 60, 20}),
      startWorkday_(this, ID_START_WORKDAY, "Werktag", Rect{25, 210, 90, 20}),
      stopDayGroup_(this, ID_STOP_DAY_GROUP, "Stoptag:", Rect{160, 115, 100, 130}),
      stopWeekend_(this, ID_STOP_WEEKEND, "Samstag/", Rect{165, 140, 90, 20}),
      stopSundayLabel_(this, ID_STOP_SUNDAY_LABEL, "Sonntag/", Rect{180, 160, 60, 20}),
      stopHolidayLabel_(this, ID_STOP_HOLIDAY_LABEL, "Feiertag", Rect{180, 180, 60, 20}),
      stopWorkday_(this, ID_STOP_WORKDAY, "Werktag", Rect{165, 210, 90, 20}),
      areaGroup_(this, ID_AREA_GROUP, "Tarifbereich:", Rect{300, 115, 100, 130}),
      areaCity_(this, ID_AREA_CITY, "City", Rect{305, 140, 90, 20}),
      areaRegion50_(this, ID_AREA_REGION50, "Region 50", Rect{305, 165, 90, 20}),
      areaRegion200_(this, ID_AREA_REGION200, "Region 200", Rect{305, 190, regionBoxWidth, 20}),
      areaFern_(this, ID_AREA_FERN, "Fern", Rect{305, 215, 90, 20}), readingObjects_(this),
      costLimitNotice_(this), boxes_{&startWeekend_, &startWorkday_, &stopWeekend_,   &stopWorkday_,
                                     &areaCity_,     &areaRegion50_, &areaRegion200_, &areaFern_},
      clockSource_(std::move(clock)), callSession_(*clockSource_, *this), callListCommands_(files) {
    assert(clockSource_);
    toolkit::WindowAttributes& window = attributes();
    window.style = Style::Caption | Style::SystemMenu | Style::MinimizeBox;
    window.x = meterWindowPlace.x;
    window.y = meterWindowPlace.y;
    window.width = meterWindowPlace.width;
    window.height = meterWindowPlace.height;
    window.menu = "menu_1";
    // A screen reader names each weekend box with the whole caption its three lines show.
    startWeekend_.setAccessibleName(startWeekend_.caption() + startSundayLabel_.caption() +
                                    startHolidayLabel_.caption());
    stopWeekend_.setAccessibleName(stopWeekend_.caption() + stopSundayLabel_.caption() +
                                   stopHolidayLabel_.caption());
}

CallMeterWindow::~CallMeterWindow() {
    killTimer(ID_METER_TIMER);
}

void CallMeterWindow::windowClassHook(toolkit::WindowClass& windowClass) {
    Window::windowClassHook(windowClass);
    setMeterWindowClass(windowClass);
}

void CallMeterWindow::setUpHook() {
    Window::setUpHook();
    callSession_.setUp();
}

void CallMeterWindow::paintHook(toolkit::Surface& surface) {
    drawLabels(surface);
    if (shownStartReading_)
        drawReading(surface, startReadingBases, shownStartReading_->clock,
                    shownStartReading_->date);
    if (shownStopReading_)
        drawReading(surface, stopReadingBases, shownStopReading_->clock, shownStopReading_->date);
    shownAmountText_ = formatAmountText(callSession_.amount());
    drawAmountText(surface, shownAmountText_);
    if (shownNextUnitText_.size() != 0)
        drawNextUnitText(surface, shownNextUnitText_);
    costLimitNotice_.paint(surface);
}

void CallMeterWindow::onCommand(int commandId) {
    switch (commandId) {
    case CM_FILE_OPEN:
        openCallList();
        break;
    case CM_FILE_SAVE:
        saveCallList();
        break;
    case CM_FILE_EXIT:
        closeMeter();
        break;
    case CM_EXTRAS_UNIT_WARNING:
        switchUnitWarning();
        break;
    case CM_EXTRAS_CALCULATOR:
        showCalculator();
        break;
    case CM_HELP_INDEX:
        showHelpIndex();
        break;
    case CM_HELP_ABOUT:
        showInformation();
        break;
    case CM_EXTRAS_COST_LIMIT:
        showCostLimitDialog();
        break;
    default:
        Window::onCommand(commandId);
    }
}

void CallMeterWindow::onControl(int controlId, toolkit::Notification notification) {
    if (notification != toolkit::Notification::Clicked) {
        Window::onControl(controlId, notification);
        return;
    }
    switch (controlId) {
    case ID_START_BUTTON:
        costLimitNotice_.hide();
        costLimit_.callStarted();
        pressCallButton(startButton_, stopButton_, &CallSession::start);
        break;
    case ID_STOP_BUTTON:
        pressCallButton(stopButton_, startButton_, &CallSession::stop);
        break;
    default:
        if (const ChoiceBoxRole* box = choiceBoxWithId(controlId))
            clickBox(*box);
        else
            Window::onControl(controlId, notification);
    }
}

// The pressed button is disabled by the call; a focus on it goes on to the other one, which
// the call enables, so that Space starts and stops one call after the other.
void CallMeterWindow::pressCallButton(toolkit::PushButton& pressed, toolkit::PushButton& other,
                                      void (CallSession::*operation)()) {
    const bool focused = pressed.hasFocus();
    (callSession_.*operation)();
    if (focused && other.enabled())
        other.setFocus();
}

void CallMeterWindow::onTimer(int) {
    callSession_.tick();
}

// The box has flipped already; the session hears of the state it shows now.
void CallMeterWindow::clickBox(const ChoiceBoxRole& box) {
    const bool checkedNow = boxFor(box.box).checked();
    switch (box.group) {
    case ChoiceGroup::StartDay:
        return callSession_.chooseStartDay(box.box, checkedNow);
    case ChoiceGroup::StopDay:
        return callSession_.chooseStopDay(box.box, checkedNow);
    case ChoiceGroup::Area:
        return callSession_.chooseArea(box.area, checkedNow);
    }
}

toolkit::CheckBox& CallMeterWindow::boxFor(ChoiceBox box) {
    return *boxes_[choiceBoxIndex(box)];
}

void CallMeterWindow::setStartEnabled(bool enabled) {
    startButton_.setEnabled(enabled);
}

void CallMeterWindow::setStopEnabled(bool enabled) {
    stopButton_.setEnabled(enabled);
}

void CallMeterWindow::setBoxChecked(ChoiceBox box, bool checked) {
    boxFor(box).setChecked(checked);
}

void CallMeterWindow::showStartReading(const ClockReading& clock, const CalendarReading& date) {
    if (showReading(shownStartReading_, startReadingBases, clock, date))
        readingObjects_.showStartReading(clock, date);
}

void CallMeterWindow::showStopReading(const ClockReading& clock, const CalendarReading& date) {
    if (showReading(shownStopReading_, stopReadingBases, clock, date))
        readingObjects_.showStopReading(clock, date);
}

// Keeps the reading for the repaint and draws at once what of it the window does not show
// already: a tick reads the clock five times a second, the time text moves on once a second
// and the date once a day. A new weekday may be narrower than the one on display; then the
// whole window is repainted so that nothing of the old one stays. True if a text changed.
bool CallMeterWindow::showReading(std::optional<ShownReading>& kept, const ReadingBases& bases,
                                  const ClockReading& clock, const CalendarReading& date) {
    const bool dateChanged = !kept || kept->date != date;
    const bool timeChanged = !kept || !sameTimeText(kept->clock, clock);
    const bool weekdayChanged = kept && kept->date.dayOfWeek != date.dayOfWeek;
    kept = ShownReading{clock, date};
    if (!dateChanged && !timeChanged)
        return false;
    drawNow([&](toolkit::Surface& surface) {
        if (dateChanged)
            drawDateText(surface, bases.date, date);
        if (timeChanged)
            drawTimeText(surface, bases.time, clock);
    });
    if (weekdayChanged)
        invalidate();
    return true;
}

// An amount the window shows already is not drawn again. A shorter amount text than the one
// on display (a new call after a dearer one) would leave the old text's end standing; then
// the whole window is repainted.
void CallMeterWindow::showAmount(Pfennig amount) {
    const ShortText text = formatAmountText(amount);
    if (text != shownAmountText_) {
        const bool shorter = text.size() < shownAmountText_.size();
        shownAmountText_ = text;
        drawNow([&](toolkit::Surface& surface) { drawAmountText(surface, text); });
        if (shorter)
            invalidate();
        readingObjects_.showAmount(text);
    }
    showCaption(runningCaption(text));
    if (callSession_.running() && costLimit_.reachedNow(amount))
        costLimitNotice_.show();
}

// Runs when the session's seconds to the next unit change; where the new text is shorter (or
// none), the field is painted again.
void CallMeterWindow::showNextUnit(std::optional<std::int64_t> seconds) {
    const ShortText text = seconds ? formatNextUnitText(*seconds) : ShortText();
    const bool shorter = text.size() < shownNextUnitText_.size();
    shownNextUnitText_ = text;
    if (text.size() != 0)
        drawNow([&](toolkit::Surface& surface) { drawNextUnitText(surface, text); });
    if (shorter)
        invalidate(Rect{nextUnitBase.x, nextUnitBase.y, amountFieldWidth, fieldHeight});
    readingObjects_.showNextUnit(text);
}

void CallMeterWindow::warnOfNextUnit() {
    toolkit::beep(toolkit::BeepKind::Warning);
}

// Runs for CM_EXTRAS_UNIT_WARNING: the checked item switches the warning on and off.
void CallMeterWindow::switchUnitWarning() {
    const bool on = !callSession_.unitWarning();
    callSession_.setUnitWarning(on);
    setMenuItemChecked(CM_EXTRAS_UNIT_WARNING, on);
}

void CallMeterWindow::showIdleCaption() {
    showCaption(idleCaption());
}

// Setting a caption redraws the title bar; one the window shows already is left as it is.
void CallMeterWindow::showCaption(const ShortText& caption) {
    if (caption == shownCaption_)
        return;
    shownCaption_ = caption;
    setCaption(std::string(caption.view()));
}

// A timer that cannot be started leaves the running call without its amount; Stop still
// prices it, and the user is told so.
void CallMeterWindow::startMeterTimer() {
    if (!setTimer(ID_METER_TIMER, meterTimerPeriodMs))
        toolkit::messageBox(*this,
                            "Der Zeitgeber konnte nicht gestartet werden: Während des "
                            "Gesprächs zeigt Plaudrix den Betrag nicht laufend an. Das "
                            "Gespräch wird trotzdem gemessen; nach Stop stehen Stopzeit und "
                            "Betrag im Fenster."_cp1252,
                            idleCaption().view());
}

void CallMeterWindow::stopMeterTimer() {
    killTimer(ID_METER_TIMER);
}

void CallMeterWindow::showInformation() {
    toolkit::makeAppear(std::make_unique<InformationWindow>(this, std::string(idleCaption().view()),
                                                            costLimit_.limit()));
}

// Runs for CM_EXTRAS_COST_LIMIT: one dialog at a time; a second command brings it to the front.
void CallMeterWindow::showCostLimitDialog() {
    if (CostLimitDialog* open = ownedWindowOf<CostLimitDialog>(*this))
        return open->entry().setFocus();
    toolkit::makeAppear(std::make_unique<CostLimitDialog>(this, costLimit_));
}

// Runs for CM_EXTRAS_CALCULATOR: one Tarifrechner a meter, which begins with the meter's area.
void CallMeterWindow::showCalculator() {
    if (CalculatorWindow* open = ownedWindowOf<CalculatorWindow>(*this))
        return open->show(toolkit::ShowMode::Normal);
    toolkit::makeAppear(std::make_unique<CalculatorWindow>(this, callSession_.area()));
}

// Runs for CM_HELP_INDEX; a missing or damaged file is reported by the help call.
void CallMeterWindow::showHelpIndex() {
    toolkit::showHelpIndex(*this, meterHelpFileName);
}

// Runs for CM_FILE_OPEN: shows a call list in a window of its own.
void CallMeterWindow::openCallList() {
    callListCommands_.open(*this);
}

// Runs for CM_FILE_SAVE: appends the call on display to a call list.
void CallMeterWindow::saveCallList() {
    callListCommands_.save(*this, callSession_);
}

// Runs when the user closes the window from its system menu, its close box or with Alt+F4.
void CallMeterWindow::onCloseRequest() {
    closeMeter();
}

void CallMeterWindow::closeMeter() {
    if (callListCommands_.saveBeforeClosing(*this, callSession_))
        close();
}
