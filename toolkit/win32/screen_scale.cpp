#include "toolkit/win32/screen_scale.h"

#include <map>

namespace toolkit::win32 {

namespace {

// A function of user32 that older Windows lack, or nullptr there.
template <class Function> Function userFunction(const char* name) {
    HMODULE user = GetModuleHandleA("user32.dll");
    return user ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user, name)))
                : nullptr;
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetDpiForSystemFunction = UINT(WINAPI*)();
using AdjustForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

int screenLogPixels() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : designDpi;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi;
}

// The System font's look: a bold sans-serif. Its size: the System font's line of 16 pixels,
// scaled, made smaller where the sample, a text of the System font's, would come out wider
// than 97 % of that text scaled: the margin takes up the glyphs whose widths the two fonts
// share less well, so that whatever fits at 96 DPI fits at every scale.
HFONT createScaledFont(const ScreenScale& scale) {
    constexpr char sample[] = "Startdatum : Sonntag/ Region 200 Mo, 06.01.1997 DM 0.12";
    constexpr int sampleWidthAt96 = 379; // in the System font
    HDC screen = GetDC(nullptr);
    HFONT font = nullptr;
    for (int height = scale.toScreen(16); height > 8; --height) {
        font = CreateFontA(height, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                           VARIABLE_PITCH | FF_SWISS, "Tahoma");
        if (!font || !screen)
            break;
        HGDIOBJ old = SelectObject(screen, font);
        SIZE extent{};
        GetTextExtentPoint32A(screen, sample, static_cast<int>(std::size(sample)) - 1, &extent);
        SelectObject(screen, old);
        if (extent.cx * 100 <= scale.toScreen(sampleWidthAt96) * 97)
            break;
        DeleteObject(font);
        font = nullptr;
    }
    if (screen)
        ReleaseDC(nullptr, screen);
    return font;
}

// The fonts made so far, one per scale, kept for the program's life.
class ScaledFonts {
public:
    ~ScaledFonts() {
        for (auto& [dpi, font] : fonts_)
            DeleteObject(font);
    }
    HFONT forScale(const ScreenScale& scale) {
        auto found = fonts_.find(scale.dpi());
        if (found != fonts_.end())
            return found->second;
        HFONT font = createScaledFont(scale);
        if (font)
            fonts_[scale.dpi()] = font;
        return font;
    }

private:
    std::map<int, HFONT> fonts_;
};

RECT frameAt(int dpi, DWORD style, bool hasMenu) {
    RECT frame{0, 0, 0, 0};
    static const auto adjustForDpi = userFunction<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
    if (adjustForDpi)
        adjustForDpi(&frame, style, hasMenu, 0, static_cast<UINT>(dpi));
    else
        AdjustWindowRectEx(&frame, style, hasMenu, 0);
    return frame;
}

} // namespace

HFONT ScreenScale::font() const {
    if (atDesign())
        return nullptr;
    static ScaledFonts fonts;
    return fonts.forScale(*this);
}

ScreenScale systemScale() {
    static const auto forSystem = userFunction<GetDpiForSystemFunction>("GetDpiForSystem");
    return ScreenScale(forSystem ? static_cast<int>(forSystem()) : screenLogPixels());
}

ScreenScale windowScale(HWND handle) {
    static const auto forWindow = userFunction<GetDpiForWindowFunction>("GetDpiForWindow");
    if (forWindow && handle)
        if (UINT dpi = forWindow(handle))
            return ScreenScale(static_cast<int>(dpi));
    return systemScale();
}

SIZE scaledOuterSize(const ScreenScale& scale, int designWidth, int designHeight, DWORD style,
                     bool hasMenu) {
    if (scale.atDesign())
        return {designWidth, designHeight};
    const RECT designFrame = frameAt(designDpi, style, hasMenu);
    const RECT frame = frameAt(scale.dpi(), style, hasMenu);
    const int clientWidth = designWidth - (designFrame.right - designFrame.left);
    const int clientHeight = designHeight - (designFrame.bottom - designFrame.top);
    return {scale.toScreen(clientWidth) + (frame.right - frame.left),
            scale.toScreen(clientHeight) + (frame.bottom - frame.top)};
}

} // namespace toolkit::win32
