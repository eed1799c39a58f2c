#include "toolkit/win32/window_calls.h"

#include "charset/cp1252.h"
#include "toolkit/win32/native.h"

#include <array>
#include <vector>

namespace toolkit::win32 {

using win32text::PlatformText;

bool registerClass(const std::string& name, WNDPROC procedure, HICON icon, HBRUSH background) {
    const PlatformText className(name);
    const HCURSOR arrow = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    if (ansiFunctions()) {
        WNDCLASSEXA description{sizeof description,
                                CS_HREDRAW | CS_VREDRAW,
                                procedure,
                                0,
                                0,
                                programInstance(),
                                icon,
                                arrow,
                                background,
                                nullptr,
                                className.ansi(),
                                nullptr};
        return RegisterClassExA(&description) != 0;
    }
    WNDCLASSEXW description{sizeof description,
                            CS_HREDRAW | CS_VREDRAW,
                            procedure,
                            0,
                            0,
                            programInstance(),
                            icon,
                            arrow,
                            background,
                            nullptr,
                            className.wide(),
                            nullptr};
    return RegisterClassExW(&description) != 0;
}

HWND createWindow(const CreateRequest& r) {
    const PlatformText className(r.className), title(r.title);
    if (ansiFunctions())
        return CreateWindowExA(0, className.ansi(), title.ansi(), r.style, r.x, r.y, r.width,
                               r.height, r.parent, r.menuOrId, programInstance(), r.parameter);
    return CreateWindowExW(0, className.wide(), title.wide(), r.style, r.x, r.y, r.width, r.height,
                           r.parent, r.menuOrId, programInstance(), r.parameter);
}

void setWindowText(HWND handle, const std::string& text) {
    const PlatformText platformText(text);
    if (ansiFunctions())
        SetWindowTextA(handle, platformText.ansi());
    else
        SetWindowTextW(handle, platformText.wide());
}

std::wstring windowText(HWND handle) {
    if (ansiFunctions()) {
        const int length = GetWindowTextLengthA(handle);
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        text.resize(static_cast<std::size_t>(GetWindowTextA(handle, text.data(), length + 1)));
        return cp1252::toWide(text);
    }
    const int length = GetWindowTextLengthW(handle);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(handle, text.data(), length + 1)));
    return text;
}

// Resource names are ASCII identifiers ("menu_1"): the A functions find them on every Windows,
// whatever its code page.
HMENU loadMenu(const std::string& name) {
    return LoadMenuA(programInstance(), name.c_str());
}

HACCEL loadAccelerators(const std::string& name) {
    return LoadAcceleratorsA(programInstance(), name.c_str());
}

HICON loadIcon(const std::string& name) {
    return LoadIconA(programInstance(), name.c_str());
}

int messageBox(HWND owner, std::string_view text, std::optional<std::string_view> caption,
               UINT flags) {
    const PlatformText platformText(text), platformCaption(caption.value_or(""));
    if (ansiFunctions())
        return MessageBoxA(owner, platformText.ansi(), caption ? platformCaption.ansi() : nullptr,
                           flags);
    return MessageBoxW(owner, platformText.wide(), caption ? platformCaption.wide() : nullptr,
                       flags);
}

namespace {

constexpr std::size_t shortText = 256;

// Count characters of Windows-1252 text as UTF-16 for the W functions: the short ones, every
// text the meter draws five times a second, without allocating.
class WideText {
public:
    WideText(const char* text, int count) {
        const std::string_view narrow(text, static_cast<std::size_t>(count));
        if (narrow.size() <= shortText) {
            cp1252::toWide(narrow, short_.data());
            data_ = short_.data();
        } else {
            long_ = cp1252::toWide(narrow);
            data_ = long_.data();
        }
    }
    WideText(const WideText&) = delete;
    WideText& operator=(const WideText&) = delete;
    const wchar_t* data() const { return data_; }

private:
    std::array<wchar_t, shortText> short_;
    std::wstring long_;
    const wchar_t* data_;
};

// Room for one number per character of a text, on the stack for short texts.
class PerCharacter {
public:
    explicit PerCharacter(int count) {
        if (static_cast<std::size_t>(count) > shortText) {
            long_.resize(static_cast<std::size_t>(count));
            data_ = long_.data();
        }
    }
    PerCharacter(const PerCharacter&) = delete;
    PerCharacter& operator=(const PerCharacter&) = delete;
    int* data() { return data_; }

private:
    std::array<int, shortText> short_;
    std::vector<int> long_;
    int* data_ = short_.data();
};

// Far enough that every character of a text fits, small enough for 16-bit coordinates.
constexpr int everyCharacterFits = 32767;

// The ends of the text's first 1, 2, ... count characters as the font measures them, turned
// into each character's advance; the width of the whole text, or -1 if it cannot be measured.
int measuredAdvances(HDC dc, const char* text, const WideText* wide, int count, int* advances) {
    int fits = 0;
    SIZE extent{0, 0};
    const BOOL measured =
        wide ? GetTextExtentExPointW(dc, wide->data(), count, everyCharacterFits, &fits, advances,
                                     &extent)
             : GetTextExtentExPointA(dc, text, count, everyCharacterFits, &fits, advances, &extent);
    if (!measured || fits != count)
        return -1;
    const int width = advances[count - 1];
    for (int i = count - 1; i > 0; --i)
        advances[i] -= advances[i - 1];
    return width;
}

} // namespace

void textOut(HDC dc, int x, int y, const char* text, int count) {
    if (ansiFunctions()) {
        TextOutA(dc, x, y, text, count);
        return;
    }
    const WideText wide(text, count);
    TextOutW(dc, x, y, wide.data(), count);
}

int textWidth(HDC dc, const char* text, int count) {
    SIZE extent{0, 0};
    if (ansiFunctions()) {
        GetTextExtentPoint32A(dc, text, count, &extent);
        return extent.cx;
    }
    const WideText wide(text, count);
    GetTextExtentPoint32W(dc, wide.data(), count, &extent);
    return extent.cx;
}

int textOutAtMeasuredPlaces(HDC dc, int x, int y, const char* text, int count) {
    if (count <= 0)
        return 0;
    PerCharacter advances(count);
    if (ansiFunctions()) {
        const int width = measuredAdvances(dc, text, nullptr, count, advances.data());
        if (width < 0) {
            TextOutA(dc, x, y, text, count);
            return textWidth(dc, text, count);
        }
        ExtTextOutA(dc, x, y, 0, nullptr, text, static_cast<UINT>(count), advances.data());
        return width;
    }
    const WideText wide(text, count);
    const int width = measuredAdvances(dc, text, &wide, count, advances.data());
    if (width < 0) {
        TextOutW(dc, x, y, wide.data(), count);
        return textWidth(dc, text, count);
    }
    ExtTextOutW(dc, x, y, 0, nullptr, wide.data(), static_cast<UINT>(count), advances.data());
    return width;
}

HMODULE loadSystemLibrary(const std::string& name) {
    if (GetProcAddress(GetModuleHandleA("kernel32.dll"), "AddDllDirectory"))
        return LoadLibraryExA(name.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    return loadSystemLibraryByPath(name);
}

namespace {

// "<system directory>\<name>" in `path`; false if it does not fit.
template <typename Char, typename Directory>
bool systemPath(Char (&path)[MAX_PATH], Directory systemDirectory, const std::string& name) {
    const UINT length = systemDirectory(path, MAX_PATH);
    if (length == 0 || length + 1 + name.size() >= MAX_PATH)
        return false;
    path[length] = Char{'\\'};
    for (std::size_t i = 0; i <= name.size(); ++i)
        path[length + 1 + i] = static_cast<Char>(static_cast<unsigned char>(name.c_str()[i]));
    return true;
}

} // namespace

// Library names are ASCII: they are the same text in either form.
HMODULE loadSystemLibraryByPath(const std::string& name) {
    if (ansiFunctions()) {
        char path[MAX_PATH];
        return systemPath(path, GetSystemDirectoryA, name) ? LoadLibraryA(path) : nullptr;
    }
    wchar_t path[MAX_PATH];
    return systemPath(path, GetSystemDirectoryW, name) ? LoadLibraryW(path) : nullptr;
}

LRESULT sendMessage(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    return ansiFunctions() ? SendMessageA(handle, message, wParam, lParam)
                           : SendMessageW(handle, message, wParam, lParam);
}

bool postMessage(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    return (ansiFunctions() ? PostMessageA(handle, message, wParam, lParam)
                            : PostMessageW(handle, message, wParam, lParam)) != 0;
}

LRESULT defaultProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    return ansiFunctions() ? DefWindowProcA(handle, message, wParam, lParam)
                           : DefWindowProcW(handle, message, wParam, lParam);
}

bool getMessage(MSG& message) {
    return (ansiFunctions() ? GetMessageA(&message, nullptr, 0, 0)
                            : GetMessageW(&message, nullptr, 0, 0)) > 0;
}

void dispatchMessage(const MSG& message) {
    if (ansiFunctions())
        DispatchMessageA(&message);
    else
        DispatchMessageW(&message);
}

bool isDialogMessage(HWND window, MSG& message) {
    return (ansiFunctions() ? IsDialogMessageA(window, &message)
                            : IsDialogMessageW(window, &message)) != FALSE;
}

bool translateAccelerator(HWND window, HACCEL accelerators, MSG& message) {
    return (ansiFunctions() ? TranslateAcceleratorA(window, accelerators, &message)
                            : TranslateAcceleratorW(window, accelerators, &message)) != 0;
}

LONG_PTR windowLong(HWND handle, int index) {
    return ansiFunctions() ? GetWindowLongPtrA(handle, index) : GetWindowLongPtrW(handle, index);
}

void setWindowLong(HWND handle, int index, LONG_PTR value) {
    if (ansiFunctions())
        SetWindowLongPtrA(handle, index, value);
    else
        SetWindowLongPtrW(handle, index, value);
}

ULONG_PTR classLong(HWND handle, int index) {
    return ansiFunctions() ? GetClassLongPtrA(handle, index) : GetClassLongPtrW(handle, index);
}

} // namespace toolkit::win32
