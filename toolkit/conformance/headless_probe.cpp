#include "toolkit/common/keyboard_rules.h"
#include "toolkit/common/window_access.h"
#include "toolkit/conformance/probe.h"
#include "toolkit/headless/system_font.h"
#include "toolkit/headless/test_access.h"

#include <algorithm>

namespace toolkit::conformance {

namespace {

class HeadlessProbe : public Probe {
public:
    void reset() override {
        headless::reset();
        confirm_ = nullptr;
        answer_ = nullptr;
    }
    void settle() override {}
    void letTimePass(unsigned milliseconds) override { headless::advanceTime(milliseconds); }

    void click(Control& control) override { headless::click(control); }
    void type(Edit& edit, const std::string& text) override { headless::typeText(edit, text); }
    void pressKey(Window& active, int virtualKey, KeyModifier modifier) override {
        headless::pressKey(active, virtualKey, modifier);
    }
    void activate(Window& window) override { headless::activate(window); }
    void closeFromSystemMenu(Window& window) override { headless::closeFromSystemMenu(window); }
    void
    confirmMessageBoxes(std::function<void(const std::string&, const std::string&)> seen) override {
        confirm_ = std::move(seen);
        watchMessageBoxes();
    }
    void
    answerQuestions(std::function<Answer(const std::string&, const std::string&)> answer) override {
        answer_ = std::move(answer);
        watchMessageBoxes();
    }

    void post(std::function<void()> event) override { headless::post(std::move(event)); }
    void repaint(Window& window) override { headless::repaint(window); }
    void arrangeCreationFailure(Window& window) override {
        // The window to fail is picked by its caption, so the caption must not change between this
        // call and the creation.
        headless::failNextCreation(window.caption());
    }
    void provideAccelerators() override {
        headless::defineAccelerators("accelerators_1",
                                     {{headless::keyF1, 201}, {headless::keyF2, 101}});
    }

    bool onScreen(const Window& window) override { return headless::exists(window); }
    bool shownVisible(const Window& window) override { return headless::visible(window); }
    bool shownChecked(const CheckBox& box) override { return box.checked(); }
    bool shownEnabled(const Window& window) override { return window.enabled(); }
    // Reads the toolkit's own value, so comparing it with window.caption() compares one source
    // with itself on this backend.
    std::string shownCaption(const Window& window) override { return window.caption(); }
    int shownTextLimit(const Edit& edit) override { return edit.textLimit(); }
    bool shownFocused(const Control& control) override { return control.hasFocus(); }
    std::pair<int, int> shownSelection(const Edit& edit) override {
        return headless::selection(edit);
    }
    bool shownAsDefault(const Control& button) override {
        Window* window = WindowAccess::parent(button);
        // The focused window may be a top-level one or there may be none; the cast then gives
        // null, which drawnAsDefault receives as "no control focused".
        auto* focus = dynamic_cast<const Control*>(headless::focusedWindow());
        return window && drawnAsDefault(*window, button, focus);
    }

    bool showsText(Window& window, int x, int y, const char* text, int count,
                   bool inRepaint) override {
        headless::TextRecord wanted{x, y, std::string(text, static_cast<std::size_t>(count)), count,
                                    inRepaint};
        const auto& records = headless::textRecords(window);
        return std::find(records.begin(), records.end(), wanted) != records.end();
    }
    // Records one after the other from (x, y), each where the one before ends in the System
    // font, whose texts join to `joined`.
    bool showsTextInPieces(Window& window, int x, int y, std::string_view joined,
                           bool inRepaint) override {
        const auto& records = headless::textRecords(window);
        auto first = std::find_if(records.begin(), records.end(), [&](const auto& r) {
            return r.x == x && r.y == y && r.inRepaint == inRepaint;
        });
        std::string shown;
        for (auto r = first; r != records.end() && shown.size() < joined.size(); ++r) {
            if (r->x != x || r->y != y || r->inRepaint != inRepaint ||
                r->count != static_cast<int>(r->text.size()))
                return false;
            shown += r->text;
            x += headless::systemFontWidth(r->text);
        }
        return shown == joined;
    }
    bool showsAlignedText(Window& window, int x, int y, std::string_view text,
                          TextAlign align) override {
        headless::TextRecord wanted{x,    y,    std::string(text), static_cast<int>(text.size()),
                                    true, align};
        const auto& records = headless::textRecords(window);
        return std::find(records.begin(), records.end(), wanted) != records.end();
    }
    bool showsFill(Window& window, const Rect& rect, Colour colour, Hatch hatch) override {
        const auto& records = headless::fillRecords(window);
        return std::find(records.begin(), records.end(),
                         headless::FillRecord{rect, colour, hatch, true}) != records.end();
    }
    bool showsLine(Window& window, int x1, int y1, int x2, int y2, Colour colour) override {
        const auto& records = headless::lineRecords(window);
        return std::find(records.begin(), records.end(),
                         headless::LineRecord{x1, y1, x2, y2, colour, true}) != records.end();
    }
    std::string clipboardText(bool) override { return headless::clipboardText(); }

private:
    // A question gets its answer arranged while it is up, before the toolkit takes it.
    void watchMessageBoxes() {
        headless::onMessageBox([this](const headless::MessageBoxRecord& box) {
            if (box.kind != headless::MessageBoxKind::Question) {
                if (confirm_)
                    confirm_(box.text, box.caption);
            } else if (answer_) {
                headless::answerNextQuestion(answer_(box.text, box.caption));
            }
        });
    }

    std::function<void(const std::string&, const std::string&)> confirm_;
    std::function<Answer(const std::string&, const std::string&)> answer_;
};

} // namespace

Probe& probe() {
    // Built on the first call and kept to the end of the program, so the reference handed out
    // stays valid between tests.
    static HeadlessProbe instance;
    return instance;
}

} // namespace toolkit::conformance
