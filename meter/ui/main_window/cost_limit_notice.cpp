#include "meter/ui/main_window/cost_limit_notice.h"

#include "meter/ui/common/meter_resources.h"
#include "toolkit/attention.h"
#include "toolkit/message_box.h"

namespace {

constexpr toolkit::Rect noticePlace{costLimitNoticeBase.x, costLimitNoticeBase.y,
                                    costLimitNoticeWidth, fieldHeight};

} // namespace

CostLimitNotice::CostLimitNotice(toolkit::Window* window)
    : window_(*window), object_(window, ID_COST_LIMIT_NOTICE, "", noticePlace) {}

void CostLimitNotice::show() {
    shown_ = true;
    toolkit::beep(toolkit::BeepKind::Warning);
    toolkit::flashWindow(window_);
    window_.drawNow([this](toolkit::Surface& surface) { paint(surface); });
    object_.setName(costLimitNoticeText);
}

void CostLimitNotice::hide() {
    if (!shown_)
        return;
    shown_ = false;
    object_.setName("");
    window_.invalidate();
}

void CostLimitNotice::paint(toolkit::Surface& surface) const {
    if (shown_)
        surface.textOut(costLimitNoticeBase.x, costLimitNoticeBase.y, costLimitNoticeText);
}
