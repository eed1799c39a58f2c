#pragma once

#include "meter/session/cost_limit_watch.h"
#include "meter/ui/common/owned_window.h"
#include "toolkit/toolkit.h"

// The small window of "Kostengrenze...": "Warnen ab DM:", the entry, OK and Abbruch. OK takes
// a valid entry as the run's limit and closes; a bad one is told in a message and the old
// limit stays. Abbruch, Escape and the close box leave the limit as it is.
class CostLimitDialog : public toolkit::Window {
public:
    // The entry begins with the limit that `watch` holds; OK sets it there.
    CostLimitDialog(toolkit::Window* parent, CostLimitWatch& watch);

    toolkit::Edit& entry() { return entry_; }

protected:
    void windowClassHook(toolkit::WindowClass& windowClass) override;
    void setUpHook() override;
    void onControl(int controlId, toolkit::Notification notification) override;
    void onEscape() override;

private:
    void takeEntry();

    CostLimitWatch& watch_;
    toolkit::StaticText label_;
    toolkit::Edit entry_;
    toolkit::PushButton okButton_;
    toolkit::PushButton cancelButton_;
};
