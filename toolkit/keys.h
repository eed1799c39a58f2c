#pragma once

// The virtual-key codes of the keys a window takes in its key hook and with which tests press
// keys, on either backend.

namespace toolkit::keys {

inline constexpr int keyTab = 0x09;
inline constexpr int keyReturn = 0x0D;
inline constexpr int keyEscape = 0x1B;
inline constexpr int keySpace = 0x20;
inline constexpr int keyPageUp = 0x21;
inline constexpr int keyPageDown = 0x22;
inline constexpr int keyEnd = 0x23;
inline constexpr int keyHome = 0x24;
inline constexpr int keyLeft = 0x25;
inline constexpr int keyUp = 0x26;
inline constexpr int keyRight = 0x27;
inline constexpr int keyDown = 0x28;
inline constexpr int keyF1 = 0x70;
inline constexpr int keyF2 = 0x71;
inline constexpr int keyF3 = 0x72;
inline constexpr int keyF4 = 0x73;
inline constexpr int keyF5 = 0x74;

// The key of a letter A..Z (given in upper case): its code is the letter's.
constexpr int letterKey(char upperCaseLetter) {
    return upperCaseLetter;
}

// A key held down while another is pressed.
enum class KeyModifier { None, Shift, Alt, Control };

// Whether the modifier is held down now, as a key hook asks about the key it hears.
bool modifierHeld(KeyModifier modifier);

} // namespace toolkit::keys
