#pragma once

// The toolkit's window functions that take or give text, or that carry a window's messages:
// each takes Windows-1252 texts and calls the A function on Windows 95, 98 and ME, where most W
// functions are stubs that fail, and the W function on NT (the choice is made once, in
// charset/win32/platform_text.h). A window class registered through the A function gets ANSI
// messages, so its windows' messages go through the A functions too. Every new Win32 call of the
// toolkit that takes or gives text belongs here.

#include "charset/win32/platform_text.h"

#include <optional>
#include <string>
#include <string_view>
#include <windows.h>

namespace toolkit::win32 {

using win32text::ansiFunctions;

bool registerClass(const std::string& name, WNDPROC procedure, HICON icon, HBRUSH background);
struct CreateRequest {
    const std::string& className;
    const std::string& title;
    DWORD style;
    int x, y, width, height;
    HWND parent;
    HMENU menuOrId;
    void* parameter;
};
HWND createWindow(const CreateRequest& request);
void setWindowText(HWND handle, const std::string& text);
std::wstring windowText(HWND handle);
// Resources by their ASCII names.
HMENU loadMenu(const std::string& name);
HACCEL loadAccelerators(const std::string& name);
HICON loadIcon(const std::string& name);
// A message box; without a caption the platform's own ("Error").
int messageBox(HWND owner, std::string_view text, std::optional<std::string_view> caption,
               UINT flags);
// Draws count characters of Windows-1252 text.
void textOut(HDC dc, int x, int y, const char* text, int count);
// The width in pixels of count characters of Windows-1252 text in the context's font.
int textWidth(HDC dc, const char* text, int count);
// Draws count characters of Windows-1252 text with each character where the context's font
// measures the characters before it to end, and gives the width of the text so measured. Texts
// drawn so one after the other read as one: the platform's own placing of the characters can
// differ from its measure (Wine draws small sizes of a font with embedded bitmaps from those,
// with their own advances, and measures from the outlines).
int textOutAtMeasuredPlaces(HDC dc, int x, int y, const char* text, int count);

// A library of the system directory, never one of the current directory or the program's: by
// LOAD_LIBRARY_SEARCH_SYSTEM32 where the system knows the flag (it has AddDllDirectory: Windows
// 8, Vista and 7 with their update), elsewhere by its full path. nullptr if it cannot be loaded.
HMODULE loadSystemLibrary(const std::string& name);
// The second way alone, by the full path in the system directory.
HMODULE loadSystemLibraryByPath(const std::string& name);

LRESULT sendMessage(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
bool postMessage(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT defaultProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
bool getMessage(MSG& message);
void dispatchMessage(const MSG& message);
bool isDialogMessage(HWND window, MSG& message);
bool translateAccelerator(HWND window, HACCEL accelerators, MSG& message);
LONG_PTR windowLong(HWND handle, int index);
void setWindowLong(HWND handle, int index, LONG_PTR value);
ULONG_PTR classLong(HWND handle, int index);

} // namespace toolkit::win32
