// A bare Win32 window program, the floor that the meter is measured against: one window of
// the meter's size and place, white, with three controls and one text drawn in its paint
// handler. It ends when the window closes. Its class keeps a device context of its own.
//
//   bare_window.exe          the window as it starts
//   bare_window.exe timer    also a 200 ms timer that draws a date, a time and an amount
//                            each tick, as the meter does during a call
#include <windows.h>

namespace {

constexpr UINT_PTR tickTimer = 1;

// Writes `value` as `digits` decimal digits at `at`.
void putDigits(wchar_t* at, unsigned value, int digits) {
    for (int i = digits - 1; i >= 0; --i, value /= 10)
        at[i] = static_cast<wchar_t>(L'0' + value % 10);
}

// The leanest tick such a program has: one clock reading, three texts formatted by hand and
// drawn into the window's own device context, which the class keeps for it: GetDC hands it
// back as it is, with nothing to release and no context taken from the system's cache.
void drawTick(HDC dc) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t date[10] = {0, 0, L'.', 0, 0, L'.'};
    putDigits(date, now.wDay, 2);
    putDigits(date + 3, now.wMonth, 2);
    putDigits(date + 6, now.wYear, 4);
    wchar_t time[8] = {0, 0, L':', 0, 0, L':'};
    putDigits(time, now.wHour, 2);
    putDigits(time + 3, now.wMinute, 2);
    putDigits(time + 6, now.wSecond, 2);
    wchar_t amount[7] = {L'D', L'M', L' ', 0, L'.'};
    putDigits(amount + 3, now.wMinute / 10u, 1);
    putDigits(amount + 5, now.wSecond, 2);
    TextOutW(dc, 160, 30, date, 10);
    TextOutW(dc, 160, 75, time, 8);
    TextOutW(dc, 450, 65, amount, 7);
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        TextOutW(dc, 20, 10, L"Startdatum :", 12);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_TIMER:
        drawTick(GetDC(window)); // the class's own device context: no release needed
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void addControl(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, int id,
                int x, int y) {
    CreateWindowW(className, text, WS_CHILD | WS_VISIBLE | style, x, y, 90, 20, parent,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                  nullptr);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showMode) {
    WNDCLASSW windowClass{};
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    windowClass.lpszClassName = L"BareWindow";
    if (!RegisterClassW(&windowClass))
        return 1;
    HWND window = CreateWindowW(L"BareWindow", L"Bare window",
                                WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 100, 100,
                                600, 300, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    addControl(window, L"Button", L"Start", BS_PUSHBUTTON, 101, 300, 15);
    addControl(window, L"Button", L"City", BS_AUTOCHECKBOX, 410, 305, 140);
    addControl(window, L"Static", L"Sonntag/", SS_LEFT, 211, 40, 160);
    if (lstrcmpA(commandLine, "timer") == 0)
        SetTimer(window, tickTimer, 200, nullptr);
    ShowWindow(window, showMode);
    UpdateWindow(window);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
