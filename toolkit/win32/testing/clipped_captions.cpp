#include "toolkit/win32/testing/clipped_captions.h"

#include "charset/cp1252.h"
#include "toolkit/win32/handle.h"

namespace toolkit::win32::testing {

namespace {

// The frame, the default button's border and the focus rectangle on each side.
constexpr int pushButtonMargin = 4;
// The frame's corner before the caption and as much after it.
constexpr int groupBoxMargin = 8;

// The caption's width as the control draws it, with "&" marking a letter; `dc` has the
// control's font.
int captionWidth(HDC dc, const std::wstring& caption) {
    RECT extent{0, 0, 0, 0};
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &extent,
              DT_CALCRECT | DT_SINGLELINE);
    return extent.right - extent.left;
}

// The check mark, half a digit's width before the text, the text's shift by one pixel for the
// focus rectangle and that rectangle's right edge; `dc` has the control's font.
int checkBoxIndent(HDC dc) {
    int digit = 0;
    GetCharWidth32W(dc, L'0', L'0', &digit);
    return GetSystemMetrics(SM_CXMENUCHECK) + digit / 2 + 2;
}

// The room a control leaves for its caption; -1 for a control whose text is no caption.
int captionRoom(HWND control, HDC dc) {
    RECT client{};
    GetClientRect(control, &client);
    wchar_t className[16] = {};
    GetClassNameW(control, className, 16);
    const std::wstring kind = className;
    const auto style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
    // A drawn text draws what it will; its caption is what a screen reader reads of it.
    if (kind == L"Static")
        return (style & SS_TYPEMASK) == SS_OWNERDRAW ? -1 : client.right;
    if (kind != L"Button")
        return -1;
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        return client.right - 2 * pushButtonMargin;
    case BS_GROUPBOX:
        return client.right - 2 * groupBoxMargin;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
        return client.right - checkBoxIndent(dc);
    default:
        return -1;
    }
}

BOOL CALLBACK checkControl(HWND control, LPARAM found) {
    auto& clipped = *reinterpret_cast<std::vector<ClippedCaption>*>(found);
    // Measured in the font the control draws with.
    HDC dc = GetDC(control);
    auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    const int room = captionRoom(control, dc);
    const std::wstring caption = windowText(control);
    const int width = room < 0 ? 0 : captionWidth(dc, caption);
    if (previous)
        SelectObject(dc, previous);
    ReleaseDC(control, dc);
    if (room >= 0 && width > room)
        clipped.push_back({GetDlgCtrlID(control), cp1252::fromWide(caption), width, room});
    return TRUE;
}

} // namespace

std::vector<ClippedCaption> clippedCaptions(const Window& window) {
    std::vector<ClippedCaption> clipped;
    EnumChildWindows(handleOf(window), checkControl, reinterpret_cast<LPARAM>(&clipped));
    return clipped;
}

std::string describe(const std::vector<ClippedCaption>& clipped) {
    std::string text;
    for (const ClippedCaption& c : clipped)
        text += "control " + std::to_string(c.controlId) + " \"" + c.caption +
                "\": " + std::to_string(c.textWidth) + " pixels wide, room for " +
                std::to_string(c.room) + "\n";
    return text;
}

} // namespace toolkit::win32::testing
