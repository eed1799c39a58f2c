#pragma once

// What the conformance suite needs of a backend beyond the toolkit's own interface: act as the
// user and the platform would, and read what the platform really shows.

#include "toolkit/toolkit.h"

#include <functional>
#include <string>
#include <string_view>

namespace toolkit::conformance {

using namespace toolkit::keys;

class Probe {
public:
    virtual ~Probe() = default;
    // Before each test: forgets what an earlier test arranged.
    virtual void reset() = 0;
    // Handles what the platform has queued, without waiting.
    virtual void settle() = 0;
    // Lets time pass while handling messages.
    virtual void letTimePass(unsigned milliseconds) = 0;

    // --- as the user ---
    virtual void click(Control& control) = 0;
    virtual void type(Edit& edit, const std::string& text) = 0;
    // A key pressed (with a modifier held down) while `active` is made the active window,
    // handled as the message loop handles it: its effect shows once the call returns.
    virtual void pressKey(Window& active, int virtualKey,
                          KeyModifier modifier = KeyModifier::None) = 0;
    // The user brings the window to the front (it becomes the active window).
    virtual void activate(Window& window) = 0;
    // The user closes the window from its system menu or its close box; a window without a
    // system menu has neither, and nothing happens.
    virtual void closeFromSystemMenu(Window& window) = 0;
    // Each message box that comes up is shown to `seen` and then confirmed.
    virtual void confirmMessageBoxes(
        std::function<void(const std::string& text, const std::string& caption)> seen) = 0;
    // Each question that comes up is answered with the button `answer` picks for it.
    virtual void answerQuestions(
        std::function<Answer(const std::string& text, const std::string& caption)> answer) = 0;

    // --- as the platform ---
    // An event handled by the running message loop, after what is queued already.
    virtual void post(std::function<void()> event) = 0;
    // The platform repaints the whole client area now.
    virtual void repaint(Window& window) = 0;
    // The next creation of this window fails.
    virtual void arrangeCreationFailure(Window& window) = 0;
    // The accelerator table "accelerators_1" (F1 -> 201, F2 -> 101) is available.
    virtual void provideAccelerators() = 0;

    // --- what the platform shows ---
    virtual bool onScreen(const Window& window) = 0;
    virtual bool shownVisible(const Window& window) = 0;
    virtual bool shownChecked(const CheckBox& box) = 0;
    virtual bool shownEnabled(const Window& window) = 0;
    virtual std::string shownCaption(const Window& window) = 0;
    virtual int shownTextLimit(const Edit& edit) = 0;
    virtual bool shownFocused(const Control& control) = 0;
    // The edit's selected characters, from and to.
    virtual std::pair<int, int> shownSelection(const Edit& edit) = 0;
    // Whether the push button is drawn as the default button.
    virtual bool shownAsDefault(const Control& button) = 0;
    // Whether exactly `count` characters of `text` are shown at (x, y), drawn live (outside a
    // repaint) or by the last repaint, and nothing right after them.
    virtual bool showsText(Window& window, int x, int y, const char* text, int count,
                           bool inRepaint) = 0;
    // Whether the text is shown at (x, y) as the pieces of textOutInPieces that join to it
    // draw it, drawn live or by the last repaint: as if drawn in one piece.
    virtual bool showsTextInPieces(Window& window, int x, int y, std::string_view joined,
                                   bool inRepaint) = 0;
    // Whether the whole text is shown with its top at y and its left end, middle or right end
    // at x, by the last repaint.
    virtual bool showsAlignedText(Window& window, int x, int y, std::string_view text,
                                  TextAlign align) = 0;
    // Whether the rectangle shows the fill of the last repaint: the colour, and with a hatch
    // also the hatch's black lines.
    virtual bool showsFill(Window& window, const Rect& rect, Colour colour, Hatch hatch) = 0;
    // Whether the horizontal or vertical line from (x1, y1) up to (x2, y2) shows its colour.
    virtual bool showsLine(Window& window, int x1, int y1, int x2, int y2, Colour colour) = 0;
    // The clipboard's text in the platform's 8-bit form (wide false) or its UTF-16 form (wide
    // true), as Windows-1252.
    virtual std::string clipboardText(bool wide) = 0;
};

// The probe of the backend this suite is linked with.
Probe& probe();

} // namespace toolkit::conformance
