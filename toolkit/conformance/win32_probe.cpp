#include "charset/cp1252.h"
#include "charset/win32/platform_text.h"
#include "toolkit/conformance/probe.h"
#include "toolkit/win32/handle.h"
#include "toolkit/win32/keyboard.h"
#include "toolkit/win32/testing/pixels.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace toolkit::conformance {

namespace {

using win32::handleOf;
using win32::testing::pixelsOf;

// Values from WM_APP up are reserved for applications, so no system message can be mistaken for an
// event.
constexpr UINT postedEvent = WM_APP + 1;

// With PLAUDRIX_TOOLKIT_ANSI=1 the suite runs the toolkit through the A functions, as on
// Windows 9x: its windows' classes are ANSI ones and get ANSI messages.
class FunctionsOfTheRun : public ::testing::Environment {
public:
    void SetUp() override {
        char value[2] = {};
        // The call returns the length without the terminator if the value fits, otherwise the size
        // needed. So "1" gives 1, an unset variable gives 0, and "10" gives 3 and is not accepted.
        if (GetEnvironmentVariableA("PLAUDRIX_TOOLKIT_ANSI", value, 2) == 1 && value[0] == '1')
            win32text::useAnsiFunctions(true);
    }
};

// The variable exists for its initializer, which registers the environment before the tests start.
// GoogleTest owns the object and deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const functionsOfTheRun =
    ::testing::AddGlobalTestEnvironment(new FunctionsOfTheRun);

// Where the window's close box is on the screen, as the platform's own hit test finds it along
// the caption; nullopt for a window that shows none.
std::optional<POINT> closeBox(HWND handle) {
    RECT frame{};
    GetWindowRect(handle, &frame);
    const int captionBottom =
        frame.top + GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION);
    for (int y = frame.top; y < captionBottom; ++y)
        for (int x = frame.right - 1; x > frame.right - 4 * GetSystemMetrics(SM_CXSIZE); --x)
            if (SendMessageW(handle, WM_NCHITTEST, 0, MAKELPARAM(x, y)) == HTCLOSE)
                return POINT{x, y};
    return std::nullopt;
}

std::wstring windowText(HWND handle) {
    // The extra character is for the terminator, which GetWindowTextW counts in its limit but not
    // in its result. "OK" needs a buffer of 3 and returns 2, and the resize then cuts the
    // terminator off.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(handle)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(handle, text.data(), static_cast<int>(text.size()))));
    return text;
}

LRESULT CALLBACK eventProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == postedEvent) {
        // Takes back the ownership that post() gave up, before the call, so the function object is
        // freed even if the event throws.
        std::unique_ptr<std::function<void()>> event(
            reinterpret_cast<std::function<void()>*>(lParam));
        (*event)();
        return 0;
    }
    return DefWindowProcW(handle, message, wParam, lParam);
}

HWND eventWindow() {
    // The static initializer registers the class and creates the window once, on the first post. A
    // message-only window is never visible and is not found by enumeration, and its messages are
    // dispatched by the thread that created it.
    static HWND handle = [] {
        WNDCLASSW description{};
        description.lpfnWndProc = eventProcedure;
        description.hInstance = GetModuleHandleW(nullptr);
        description.lpszClassName = L"ToolkitConformanceEvents";
        RegisterClassW(&description);
        return CreateWindowExW(0, description.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                               nullptr, description.hInstance, nullptr);
    }();
    return handle;
}

// How `text` looks drawn at (marginX, marginY) on white, with a white margin around it; the
// text's alignment flags say which of its points stands there.
std::vector<std::uint32_t> reference(HDC like, const std::wstring& text, int width, int height,
                                     int marginX, int marginY, UINT alignment = TA_LEFT | TA_TOP) {
    HDC memory = CreateCompatibleDC(like);
    HBITMAP bitmap = CreateCompatibleBitmap(like, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    RECT all{0, 0, width, height};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextAlign(memory, alignment);
    TextOutW(memory, marginX, marginY, text.c_str(), static_cast<int>(text.size()));
    std::vector<std::uint32_t> result = pixelsOf(memory, 0, 0, width, height);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return result;
}

std::uint32_t pixelOf(Colour colour) {
    // Follows the layout of a 32-bit DIB pixel, with red in the high byte, unlike COLORREF. Red
    // 255, green 128, blue 0 gives 0xFF8000.
    return (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) | colour.blue;
}

// The pixels of a rectangle of the window's client area as it shows now.
std::vector<std::uint32_t> shownPixels(Window& window, int x, int y, int width, int height) {
    HWND handle = handleOf(window);
    HDC screen = GetDC(handle);
    std::vector<std::uint32_t> shown = pixelsOf(screen, x, y, width, height);
    ReleaseDC(handle, screen);
    return shown;
}

// The clipboard's data in one format, copied out; empty if it holds none.
template <class Char> std::basic_string<Char> clipboardData(UINT format) {
    std::basic_string<Char> text;
    if (!OpenClipboard(nullptr))
        return text;
    if (HANDLE data = GetClipboardData(format)) {
        if (const auto* chars = static_cast<const Char*>(GlobalLock(data))) {
            // Copies up to the first terminator. The memory still belongs to the clipboard, so it
            // is locked and unlocked but never freed, and it is read before the clipboard is
            // closed.
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

class Win32Probe : public Probe {
public:
    void reset() override {
        confirm_ = nullptr;
        answer_ = nullptr;
        settle();
    }

    // A quit message is left to the running message loop.
    void settle() override {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // PeekMessageW has already removed the quit message, so it is posted again for the
                // outer loop. Without the return, this loop would fetch it again endlessly.
                PostQuitMessage(static_cast<int>(message.wParam));
                return;
            }
            // As the message loop does: the characters a key press makes (such as Alt and an
            // access key) go through the keyboard rules too.
            if (message.message == WM_SYSCHAR && win32::takenBeforeDispatch(message))
                continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    void letTimePass(unsigned milliseconds) override {
        DWORD start = GetTickCount();
        // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is
        // 32 ms. The condition also keeps the remaining wait below from going under zero.
        for (DWORD elapsed = 0; elapsed < milliseconds; elapsed = GetTickCount() - start) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds - elapsed, QS_ALLINPUT);
            settle();
        }
    }

    void click(Control& control) override { SendMessageW(handleOf(control), BM_CLICK, 0, 0); }

    // Types at the end of the text, as after a click behind it.
    void type(Edit& edit, const std::string& text) override {
        HWND handle = handleOf(edit);
        int length = GetWindowTextLengthW(handle);
        // Equal start and end set the caret without selecting anything. The characters then pass
        // through the edit's own input handling, which applies its text limit.
        SendMessageW(handle, EM_SETSEL, static_cast<WPARAM>(length), length);
        for (wchar_t c : cp1252::toWide(text))
            SendMessageW(handle, WM_CHAR, c, 1);
    }

    // The key goes where the platform sends it, to the window with the focus, and through
    // the message loop's own handling; the modifier is held down in the key state meanwhile.
    void pressKey(Window& active, int virtualKey, KeyModifier modifier) override {
        HWND activeHandle = handleOf(active); // the key may close the window and free it
        activate(active);
        BYTE saved[256] = {};
        GetKeyboardState(saved);
        // A high bit of 0x80 marks a key as down. The general and the left-hand key are both set,
        // so code asking for either sees the modifier.
        BYTE held[256];
        std::copy(std::begin(saved), std::end(saved), held);
        const bool alt = modifier == KeyModifier::Alt;
        if (modifier == KeyModifier::Shift)
            held[VK_SHIFT] = held[VK_LSHIFT] = 0x80;
        if (alt)
            held[VK_MENU] = held[VK_LMENU] = 0x80;
        if (modifier == KeyModifier::Control)
            held[VK_CONTROL] = held[VK_LCONTROL] = 0x80;
        SetKeyboardState(held);
        // Bit 29 says that Alt is down, as it does in the system's own WM_SYSKEY messages.
        const LPARAM altFlag = alt ? LPARAM(1) << 29 : 0;
        deliver(alt ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, 1 | altFlag, activeHandle);
        // Bits 30 and 31 mark a key that was down and is being released. The focus is looked up
        // again, so the release may reach another window than the press.
        deliver(alt ? WM_SYSKEYUP : WM_KEYUP, virtualKey, 0xC0000001 | altFlag, activeHandle);
        // Translated characters are still queued here; they have to be handled before the saved
        // key state returns, or they would arrive without the modifier.
        settle();
        SetKeyboardState(saved);
    }

    void activate(Window& window) override {
        SetActiveWindow(handleOf(window));
        settle();
    }

    void closeFromSystemMenu(Window& window) override {
        HWND handle = handleOf(window);
        const std::optional<POINT> box = closeBox(handle);
        if (!box)
            return;
        // The release waits in the queue when the press comes: the platform follows the pressed
        // box until the release, which comes over the box and closes the window.
        POINT inClient = *box;
        ScreenToClient(handle, &inClient);
        PostMessageW(handle, WM_LBUTTONUP, 0, MAKELPARAM(inClient.x, inClient.y));
        SendMessageW(handle, WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(box->x, box->y));
        settle();
    }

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

    void post(std::function<void()> event) override {
        // The pointer travels in lParam, and eventProcedure frees it after running the event. The
        // event runs once a message loop or settle() gets to it, not during this call.
        auto* heldEvent = new std::function<void()>(std::move(event));
        PostMessageW(eventWindow(), postedEvent, 0, reinterpret_cast<LPARAM>(heldEvent));
    }

    void repaint(Window& window) override {
        InvalidateRect(handleOf(window), nullptr, TRUE);
        // Sends the paint message at once instead of leaving it queued, so the pixels can be
        // checked on return.
        UpdateWindow(handleOf(window));
    }

    void arrangeCreationFailure(Window& window) override {
        window.attributes().menu = "no_such_menu";
    }

    void provideAccelerators() override {} // linked in from conformance.rc

    bool onScreen(const Window& window) override {
        HWND handle = handleOf(window);
        return handle && IsWindow(handle);
    }
    bool shownVisible(const Window& window) override {
        return IsWindowVisible(handleOf(window)) != FALSE;
    }
    bool shownChecked(const CheckBox& box) override {
        return SendMessageW(handleOf(box), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    bool shownEnabled(const Window& window) override {
        return IsWindowEnabled(handleOf(window)) != FALSE;
    }
    std::string shownCaption(const Window& window) override {
        return cp1252::fromWide(windowText(handleOf(window)));
    }
    int shownTextLimit(const Edit& edit) override {
        return static_cast<int>(SendMessageW(handleOf(edit), EM_GETLIMITTEXT, 0, 0));
    }
    bool shownFocused(const Control& control) override { return GetFocus() == handleOf(control); }
    std::pair<int, int> shownSelection(const Edit& edit) override {
        DWORD from = 0;
        DWORD to = 0;
        // The positions are fetched through pointers because the message's return value has room
        // for only 16 bits each.
        SendMessageW(handleOf(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                     reinterpret_cast<LPARAM>(&to));
        return {static_cast<int>(from), static_cast<int>(to)};
    }
    bool shownAsDefault(const Control& button) override {
        // The button type is a number in the low bits, not a set of flags. An automatic check box
        // is 3, which contains the bit of BS_DEFPUSHBUTTON (1), so the whole field is compared.
        return (GetWindowLongW(handleOf(button), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    }

    // Compares the client area's pixels around (x, y) with the text drawn on white.
    bool showsText(Window& window, int x, int y, const char* text, int count, bool) override {
        // Wide enough beside the text to see a further character, low enough above and below
        // to leave texts 20 pixels apart to themselves.
        constexpr int marginX = 6;
        constexpr int marginY = 2;
        std::wstring wide = cp1252::toWide(std::string_view(text, static_cast<std::size_t>(count)));
        HWND handle = handleOf(window);
        HDC screen = GetDC(handle);
        SIZE extent{};
        GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(wide.size()), &extent);
        int width = extent.cx + 2 * marginX;
        int height = extent.cy + 2 * marginY;
        bool same = pixelsOf(screen, x - marginX, y - marginY, width, height) ==
                    reference(screen, wide, width, height, marginX, marginY);
        ReleaseDC(handle, screen);
        return same;
    }

    // The pieces' pixels are those of their joined text drawn once.
    bool showsTextInPieces(Window& window, int x, int y, std::string_view joined,
                           bool inRepaint) override {
        return showsText(window, x, y, joined.data(), static_cast<int>(joined.size()), inRepaint);
    }

    // Compares the pixels around the text with the text drawn on white the same way.
    bool showsAlignedText(Window& window, int x, int y, std::string_view text,
                          TextAlign align) override {
        constexpr int marginX = 6;
        constexpr int marginY = 2;
        const std::wstring wide = cp1252::toWide(text);
        HWND handle = handleOf(window);
        HDC screen = GetDC(handle);
        SIZE extent{};
        GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(wide.size()), &extent);
        const int width = extent.cx + 2 * marginX + 2;
        const int height = extent.cy + 2 * marginY;
        UINT flags = TA_LEFT | TA_TOP;
        int anchor = marginX;
        if (align == TextAlign::Centre) {
            flags = TA_CENTER | TA_TOP;
            anchor = width / 2;
        } else if (align == TextAlign::Right) {
            flags = TA_RIGHT | TA_TOP;
            anchor = width - marginX;
        }
        const bool same = pixelsOf(screen, x - anchor, y - marginY, width, height) ==
                          reference(screen, wide, width, height, anchor, marginY, flags);
        ReleaseDC(handle, screen);
        return same;
    }

    bool showsFill(Window& window, const Rect& rect, Colour colour, Hatch hatch) override {
        const std::vector<std::uint32_t> shown =
            shownPixels(window, rect.x, rect.y, rect.width, rect.height);
        const std::uint32_t fill = pixelOf(colour);
        const auto count = [&](std::uint32_t pixel) {
            return std::count(shown.begin(), shown.end(), pixel);
        };
        const auto fills = count(fill);
        const auto lines = count(0);
        if (hatch == Hatch::None)
            return !shown.empty() && fills == static_cast<std::ptrdiff_t>(shown.size());
        // Fill colour and black lines must both occur and together account for every pixel: 70 and
        // 30 of 100 pass, but one pixel of a third colour fails.
        return fills > 0 && lines > 0 && fills + lines == static_cast<std::ptrdiff_t>(shown.size());
    }

    bool showsLine(Window& window, int x1, int y1, int x2, int y2, Colour colour) override {
        const int left = std::min(x1, x2);
        const int top = std::min(y1, y2);
        // The end point is left out, as GDI does when drawing a line: from 10 to 20 the columns 10
        // to 19 are checked. Since the whole rectangle must have the colour, this suits horizontal
        // and vertical lines.
        const int width = x1 == x2 ? 1 : std::abs(x2 - x1);
        const int height = y1 == y2 ? 1 : std::abs(y2 - y1);
        const std::vector<std::uint32_t> shown = shownPixels(window, left, top, width, height);
        return !shown.empty() && std::count(shown.begin(), shown.end(), pixelOf(colour)) ==
                                     static_cast<std::ptrdiff_t>(shown.size());
    }

    std::string clipboardText(bool wide) override {
        if (wide)
            return cp1252::fromWide(clipboardData<wchar_t>(CF_UNICODETEXT));
        return clipboardData<char>(CF_TEXT);
    }

private:
    static void deliver(UINT message, int virtualKey, LPARAM lParam, HWND active) {
        HWND focus = GetFocus();
        MSG key{focus ? focus : active, message, static_cast<WPARAM>(virtualKey), lParam,
                GetTickCount(),         {}};
        // A key taken here is neither translated nor dispatched, so it produces no character
        // message either.
        if (win32::takenBeforeDispatch(key))
            return;
        TranslateMessage(&key);
        DispatchMessageW(&key);
    }

    void watchMessageBoxes() {
        if (!confirmTimer_)
            confirmTimer_ = SetTimer(nullptr, 0, 50, confirmShownBoxes);
    }

    static void CALLBACK confirmShownBoxes(HWND, UINT, UINT_PTR, DWORD) {
        EnumThreadWindows(GetCurrentThreadId(), confirmIfMessageBox, 0);
    }

    static BOOL CALLBACK confirmIfMessageBox(HWND handle, LPARAM) {
        wchar_t className[16] = {};
        GetClassNameW(handle, className, 16);
        if (std::wstring(className) != L"#32770" || !IsWindowVisible(handle) ||
            GetPropW(handle, L"ConformanceConfirmed"))
            return TRUE;
        SetPropW(handle, L"ConformanceConfirmed", reinterpret_cast<HANDLE>(1));
        auto& self = static_cast<Win32Probe&>(probe());
        const std::string text = cp1252::fromWide(windowText(GetDlgItem(handle, 0xFFFF)));
        const std::string caption = cp1252::fromWide(windowText(handle));
        // A question is told by its Ja button; it is answered by a click on the button picked.
        if (GetDlgItem(handle, IDYES)) {
            const Answer answer = self.answer_ ? self.answer_(text, caption) : Answer::Cancel;
            PostMessageW(GetDlgItem(handle, buttonFor(answer)), BM_CLICK, 0, 0);
            return TRUE;
        }
        if (self.confirm_)
            self.confirm_(text, caption);
        PostMessageW(handle, WM_COMMAND, IDOK, 0);
        return TRUE;
    }

    static int buttonFor(Answer answer) {
        switch (answer) {
        case Answer::Yes:
            return IDYES;
        case Answer::No:
            return IDNO;
        case Answer::Cancel:
            break;
        }
        return IDCANCEL;
    }

    std::function<void(const std::string&, const std::string&)> confirm_;
    std::function<Answer(const std::string&, const std::string&)> answer_;
    UINT_PTR confirmTimer_ = 0;
};

} // namespace

Probe& probe() {
    // Built on first use. confirmIfMessageBox casts the result back to Win32Probe, so the instance
    // must stay of that type.
    static Win32Probe instance;
    return instance;
}

} // namespace toolkit::conformance
