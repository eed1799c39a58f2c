#include "text/cp1252.h"
#include "toolkit/win32/native.h"

#include <map>
#include <string>
#include <tuple>

namespace toolkit::win32 {

namespace {

using ClassKey = std::tuple<Background, std::string, Cursor>;

HICON classIcon(const std::string& name) {
    if (!name.empty()) {
        if (HICON icon = LoadIconW(programInstance(), cp1252::toWide(name).c_str()))
            return icon;
    }
    return LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
}

// The caption's small icon: the icon's image of that size where it has one, not the large
// one shrunk.
HICON classSmallIcon(const std::string& name) {
    if (name.empty())
        return nullptr;
    return static_cast<HICON>(LoadImageW(programInstance(), cp1252::toWide(name).c_str(),
                                         IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                         GetSystemMetrics(SM_CYSMICON), LR_SHARED));
}

HBRUSH classBackground(Background background) {
    if (background == Background::White)
        return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
}

// A decimal number without std::to_wstring, which would bring the run-time's formatted printing
// (about 20 KB) into the programs.
std::wstring decimal(std::size_t number) {
    std::wstring digits;
    do {
        digits.insert(digits.begin(), static_cast<wchar_t>(L'0' + number % 10));
        number /= 10;
    } while (number != 0);
    return digits;
}

} // namespace

HINSTANCE programInstance() {
    return GetModuleHandleW(nullptr);
}

const wchar_t* registeredClassName(const WindowClass& windowClass) {
    static std::map<ClassKey, std::wstring> registered;
    ClassKey key{windowClass.background, windowClass.icon, windowClass.cursor};
    if (auto it = registered.find(key); it != registered.end())
        return it->second.c_str();
    std::wstring name = L"PlaudrixToolkitWindow" + decimal(registered.size() + 1);
    WNDCLASSEXW description{};
    description.cbSize = sizeof description;
    description.style = CS_HREDRAW | CS_VREDRAW;
    description.lpfnWndProc = windowProcedure;
    description.hInstance = programInstance();
    description.hIcon = classIcon(windowClass.icon);
    description.hIconSm = classSmallIcon(windowClass.icon);
    description.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    description.hbrBackground = classBackground(windowClass.background);
    description.lpszClassName = name.c_str();
    if (!RegisterClassExW(&description))
        return nullptr;
    return registered.emplace(key, std::move(name)).first->second.c_str();
}

} // namespace toolkit::win32
