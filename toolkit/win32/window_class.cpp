#include "charset/decimal.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/window_calls.h"

#include <map>
#include <string>
#include <tuple>

namespace toolkit::win32 {

namespace {

using ClassKey = std::tuple<Background, std::string, Cursor>;

HICON classIcon(const std::string& name) {
    if (!name.empty()) {
        if (HICON icon = loadIcon(name))
            return icon;
    }
    return LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
}

HBRUSH classBackground(Background background) {
    if (background == Background::White)
        return static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    // A class background may be a system colour index plus one in place of a real brush handle.
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
}

} // namespace

HINSTANCE programInstance() {
    return GetModuleHandleA(nullptr);
}

const std::string* registeredClassName(const WindowClass& windowClass) {
    static std::map<ClassKey, std::string> registered;
    ClassKey key{windowClass.background, windowClass.icon, windowClass.cursor};
    if (auto it = registered.find(key); it != registered.end())
        return &it->second;
    std::string name = "PlaudrixToolkitWindow";
    appendDecimal(name, registered.size() + 1);
    if (!registerClass(name, windowProcedure, classIcon(windowClass.icon),
                       classBackground(windowClass.background)))
        return nullptr;
    return &registered.emplace(key, std::move(name)).first->second;
}

} // namespace toolkit::win32
