#pragma once

#include <climits>
#include <cstdint>
#include <string>

namespace toolkit {

// Window style flags; each backend maps them to its platform's flags.
enum class Style : std::uint32_t {
    None = 0,
    Visible = 1u << 0,
    Child = 1u << 1,
    Caption = 1u << 2,
    Border = 1u << 3,
    SystemMenu = 1u << 4,
    SizingBorder = 1u << 5,
    MinimizeBox = 1u << 6,
    MaximizeBox = 1u << 7,
    Group = 1u << 8,
    TabStop = 1u << 9,
};

constexpr Style operator|(Style a, Style b) {
    return static_cast<Style>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr bool hasStyle(Style set, Style flag) {
    return (static_cast<std::uint32_t>(set) & static_cast<std::uint32_t>(flag)) ==
           static_cast<std::uint32_t>(flag);
}

// Default style of a window without a parent.
inline constexpr Style overlappedWindowStyle = Style::Caption | Style::SystemMenu |
                                               Style::SizingBorder | Style::MinimizeBox |
                                               Style::MaximizeBox;
// Default style of a (non-control) window with a parent: an owned, visible top-level window.
inline constexpr Style ownedWindowStyle = Style::Visible | Style::Caption | Style::Border;

// Let the platform choose the position or size.
inline constexpr int useDefault = INT_MIN;

// Attributes of a window, set before it is created.
struct WindowAttributes {
    Style style = overlappedWindowStyle;
    int x = useDefault; // screen pixels for top-level windows, parent client pixels for controls
    int y = useDefault;
    int width = useDefault; // outer size
    int height = useDefault;
    std::string menu; // menu resource name, e.g. "menu_1"; empty: no menu
    // A window meant to cover the whole screen: kept as it is instead of within the work area.
    bool coversScreen = false;
};

enum class Background { Default, White };
enum class Cursor { Arrow };

// Attributes of a window's class, filled in by the window-class hook.
struct WindowClass {
    Background background = Background::Default;
    std::string icon; // icon resource name, e.g. "icon_2"; empty: the platform's default icon
    Cursor cursor = Cursor::Arrow;
};

enum class ShowMode { Normal, Minimized, Maximized, NoActivate, Hidden };

// What a control tells its parent.
enum class Notification { Clicked, Changed };

} // namespace toolkit
