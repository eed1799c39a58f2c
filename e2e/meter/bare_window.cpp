// A bare Win32 window program, the floor that the meter is measured against: one window of
// the meter's size and place, white, with three controls and one text drawn in its paint
// handler. It ends when the window closes.
//
//   bare_window.exe          the window as it starts
//   bare_window.exe timer    also a 200 ms timer that draws a date, a time and an amount
//                            each tick, as the meter does during a call
#include <windows.h>

namespace {

constexpr UINT_PTR tickTimer = 1;

void drawTick(HWND window) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    wchar_t date[16], time[16], amount[16];
    const int dateLength = wsprintfW(date, L"%02u.%02u.%04u", now.wDay, now.wMonth, now.wYear);
    const int timeLength = wsprintfW(time, L"%02u:%02u:%02u", now.wHour, now.wMinute, now.wSecond);
    const int amountLength = wsprintfW(amount, L"DM %u.%02u", now.wMinute / 10, now.wSecond);
    HDC dc = GetDC(window);
    TextOutW(dc, 160, 30, date, dateLength);
    TextOutW(dc, 160, 75, time, timeLength);
    TextOutW(dc, 450, 65, amount, amountLength);
    ReleaseDC(window, dc);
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
        drawTick(window);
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
