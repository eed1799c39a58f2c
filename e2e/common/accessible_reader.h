#pragma once

// Reads another process's windows as a screen reader does, through MSAA. The thread must have
// called CoInitialize.
#include <string>
#include <windows.h>

namespace e2e {

struct AccessibleFound {
    HRESULT result = S_OK;
    bool found = false;
    HWND window = nullptr; // the window whose object it is
    std::wstring name;
};

// The client object of a control, with its name.
AccessibleFound accessibleByControl(HWND control);
// The object at a point of a window's client area, with its name.
AccessibleFound accessibleByHitTest(HWND window, POINT clientPoint);

} // namespace e2e
