#include "toolkit/win32/testing/drawn_text.h"

#include "charset/cp1252.h"
#include "toolkit/win32/handle.h"
#include "toolkit/win32/screen_scale.h"
#include "toolkit/win32/testing/pixels.h"

#include <cstdint>
#include <vector>

namespace toolkit::win32::testing {

namespace {

// A rectangle of pixels, row by row, without the alpha byte.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> values;
};

Pixels copyOf(HDC source, int x, int y, int width, int height) {
    return {width, height, pixelsOf(source, x, y, width, height)};
}

// The text drawn once at (left, top) on white, black, in the font selected into `like`, each
// character where the font measures the ones before it to end.
Pixels drawnOnce(HDC like, const std::wstring& text, int width, int height, int left, int top) {
    HDC memory = CreateCompatibleDC(like);
    HBITMAP bitmap = CreateCompatibleBitmap(like, width, height);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    HGDIOBJ oldFont = SelectObject(memory, GetCurrentObject(like, OBJ_FONT));
    RECT all{0, 0, width, height};
    FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(memory, RGB(0, 0, 0));
    SetBkColor(memory, RGB(255, 255, 255));
    SetBkMode(memory, OPAQUE);
    const int count = static_cast<int>(text.size());
    std::vector<int> advances(text.size());
    int fits = 0;
    SIZE extent{};
    GetTextExtentExPointW(memory, text.c_str(), count, width, &fits, advances.data(), &extent);
    for (int i = count - 1; i > 0; --i)
        advances[static_cast<std::size_t>(i)] -= advances[static_cast<std::size_t>(i - 1)];
    ExtTextOutW(memory, left, top, 0, nullptr, text.c_str(), static_cast<UINT>(count),
                advances.data());
    Pixels once = copyOf(memory, 0, 0, width, height);
    SelectObject(memory, oldFont);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return once;
}

// The runs of columns with a pixel that is not white, as "from-to" pairs.
std::string inkColumns(const Pixels& p) {
    std::string runs;
    int start = -1;
    for (int column = 0; column <= p.width; ++column) {
        bool ink = false;
        for (int row = 0; column < p.width && row < p.height && !ink; ++row)
            ink = p.values[static_cast<std::size_t>(row * p.width + column)] != 0x00FFFFFF;
        if (ink && start < 0)
            start = column;
        if (!ink && start >= 0) {
            runs += " " + std::to_string(start) + "-" + std::to_string(column - 1);
            start = -1;
        }
    }
    return runs;
}

} // namespace

std::string drawnTextFault(const Window& window, int x, int y, std::string_view text) {
    HWND handle = handleOf(window);
    const ScreenScale scale = windowScale(handle);
    const std::wstring wide = cp1252::toWide(text);
    // Wide enough beside the text to see a further character or a piece that ran on.
    const int marginX = scale.toScreen(6);
    const int marginY = scale.toScreen(2);
    HDC screen = GetDC(handle);
    HFONT font = scale.font();
    HGDIOBJ previous = font ? SelectObject(screen, font) : nullptr;
    SIZE extent{};
    GetTextExtentPoint32W(screen, wide.c_str(), static_cast<int>(wide.size()), &extent);
    const int width = extent.cx + 2 * marginX;
    const int height = extent.cy + 2 * marginY;
    const Pixels shown =
        copyOf(screen, scale.toScreen(x) - marginX, scale.toScreen(y) - marginY, width, height);
    const Pixels once = drawnOnce(screen, wide, width, height, marginX, marginY);
    if (previous)
        SelectObject(screen, previous);
    ReleaseDC(handle, screen);
    if (shown.values == once.values)
        return "";
    return "\"" + std::string(text) + "\" at " + std::to_string(scale.dpi()) +
           " DPI, columns with ink:\n  shown:" + inkColumns(shown) +
           "\n  drawn once:" + inkColumns(once);
}

} // namespace toolkit::win32::testing
