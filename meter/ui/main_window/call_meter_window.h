#pragma once

#include "meter/session/call_session.h"
#include "meter/session/cost_limit_watch.h"
#include "meter/texts/texts.h"
#include "meter/ui/common/window_places.h"
#include "meter/ui/list_window/call_list_commands.h"
#include "meter/ui/main_window/cost_limit_notice.h"
#include "meter/ui/main_window/meter_drawing.h"
#include "meter/ui/main_window/meter_reading_objects.h"
#include "toolkit/toolkit.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

// A reading as the window last showed it, kept for the repaint.
struct ShownReading {
    ClockReading clock;
    CalendarReading date;
};

// The meter's main window: Start and Stop, the day-type and area boxes, the drawn start,
// stop and amount texts. It owns the one call session and carries out its requests.
class CallMeterWindow : public toolkit::Window, private CallSessionView {
public:
    // The session reads `clock`; Öffnen and Speichern reach the call lists through `files`.
    CallMeterWindow(toolkit::Window* parent, std::string title, std::unique_ptr<ClockSource> clock,
                    CallListFiles& files);
    ~CallMeterWindow() override;

protected:
    void windowClassHook(toolkit::WindowClass& windowClass) override;
    void setUpHook() override;
    void paintHook(toolkit::Surface& surface) override;
    void onCommand(int commandId) override;
    void onControl(int controlId, toolkit::Notification notification) override;
    void onTimer(int timerId) override;
    void onCloseRequest() override;

private:
    void setStartEnabled(bool enabled) override;
    void setStopEnabled(bool enabled) override;
    void setBoxChecked(ChoiceBox box, bool checked) override;
    void showStartReading(const ClockReading& clock, const CalendarReading& date) override;
    void showStopReading(const ClockReading& clock, const CalendarReading& date) override;
    void showAmount(Pfennig amount) override;
    void showIdleCaption() override;
    void showNextUnit(std::optional<std::int64_t> seconds) override;
    void warnOfNextUnit() override;
    void switchUnitWarning();
    void startMeterTimer() override;
    void stopMeterTimer() override;

    void pressCallButton(toolkit::PushButton& pressed, toolkit::PushButton& other,
                         void (CallSession::*operation)());
    toolkit::CheckBox& boxFor(ChoiceBox box);
    void clickBox(const ChoiceBoxRole& box);
    bool showReading(std::optional<ShownReading>& kept, const ReadingBases& bases,
                     const ClockReading& clock, const CalendarReading& date);
    void showCaption(const ShortText& caption);
    void showHelpIndex();
    void showInformation();
    void showCostLimitDialog();
    void showCalculator();
    // The call list's commands (F2 and F3).
    void openCallList();
    void saveCallList();
    // Beenden, Alt+F4 and the close box: closes, unless the user keeps the meter open.
    void closeMeter();

    toolkit::PushButton startButton_;
    toolkit::PushButton stopButton_;
    toolkit::GroupBox startDayGroup_;
    toolkit::CheckBox startWeekend_;
    toolkit::StaticText startSundayLabel_;
    toolkit::StaticText startHolidayLabel_;
    toolkit::CheckBox startWorkday_;
    toolkit::GroupBox stopDayGroup_;
    toolkit::CheckBox stopWeekend_;
    toolkit::StaticText stopSundayLabel_;
    toolkit::StaticText stopHolidayLabel_;
    toolkit::CheckBox stopWorkday_;
    toolkit::GroupBox areaGroup_;
    toolkit::CheckBox areaCity_;
    toolkit::CheckBox areaRegion50_;
    toolkit::CheckBox areaRegion200_;
    toolkit::CheckBox areaFern_;
    MeterReadingObjects readingObjects_;
    CostLimitNotice costLimitNotice_;
    // The check box of each ChoiceBox, in the order of choiceBoxRoles.
    std::array<toolkit::CheckBox*, choiceBoxRoles.size()> boxes_;
    std::optional<ShownReading> shownStartReading_;
    std::optional<ShownReading> shownStopReading_;
    ShortText shownAmountText_;   // the amount text last drawn, to clear a longer one
    ShortText shownNextUnitText_; // empty when there are no seconds to show
    ShortText shownCaption_;      // the caption last set
    std::unique_ptr<ClockSource> clockSource_;
    CallSession callSession_;
    CallListCommands callListCommands_;
    CostLimitWatch costLimit_;
};
