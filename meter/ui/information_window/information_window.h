#pragma once

#include "meter/tariff/tariff.h"
#include "meter/texts/fixed_text.h"
#include "toolkit/toolkit.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small window of "Info über...": the product, its version, the cost limit of the run and
// a button that closes it.
// Each use of the command opens a new one, in front of the main window.
class InformationWindow : public toolkit::Window {
public:
    InformationWindow(toolkit::Window* parent, std::string title,
                      std::optional<Pfennig> costLimit = std::nullopt);

protected:
    void windowClassHook(toolkit::WindowClass& windowClass) override;
    void paintHook(toolkit::Surface& surface) override;
    void onControl(int controlId, toolkit::Notification notification) override;
    void onEscape() override;

private:
    // The text of the line below the product line at `index`; empty for a gap.
    std::string_view lineAt(std::size_t index) const;

    FixedText<32> costLimitLine_;
    toolkit::PushButton closeButton_;
    std::vector<std::unique_ptr<toolkit::AccessibleText>> lineObjects_; // one per drawn line
};
