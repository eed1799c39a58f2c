/*
 * Builds lists of INPUT events and hands them to SendInput, which delivers to whatever window is
 * in front. pressKeys and typeText therefore call bringToFront first and send nothing if that
 * fails. The focus and selection functions only ask the other program's state, so a test can check
 * where its keys went.
 */
#include "e2e/common/keyboard_input.h"

#include <vector>

namespace e2e {

namespace {

INPUT keyInput(WORD virtualKey, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT characterInput(wchar_t character, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    // With KEYEVENTF_UNICODE the scan code field carries a UTF-16 unit and wVk stays 0, so the
    // keyboard layout plays no part.
    input.ki.wScan = character;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

bool send(std::vector<INPUT>& inputs) {
    return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) ==
           inputs.size();
}

} // namespace

bool bringToFront(HWND window, milliseconds timeout) {
    HWND root = GetAncestor(window, GA_ROOT);
    return waitUntil(
        [&] {
            if (GetForegroundWindow() == root)
                return true;
            // Windows may refuse the request or carry it out later, so it is repeated on each poll
            // until the check above sees the window in front.
            SetForegroundWindow(root);
            return false;
        },
        timeout);
}

bool pressKeys(HWND window, std::initializer_list<Key> keys) {
    if (!bringToFront(window))
        return false;
    // All events go out in one SendInput call, so other input can't slip in between. {VK_TAB,
    // VK_SHIFT} becomes four events: Shift down, Tab down, Tab up, Shift up.
    std::vector<INPUT> inputs;
    for (const Key& key : keys) {
        if (key.modifier)
            inputs.push_back(keyInput(key.modifier, false));
        inputs.push_back(keyInput(key.virtualKey, false));
        inputs.push_back(keyInput(key.virtualKey, true));
        if (key.modifier)
            inputs.push_back(keyInput(key.modifier, true));
    }
    return send(inputs);
}

bool typeText(HWND window, std::wstring_view text) {
    if (!bringToFront(window))
        return false;
    std::vector<INPUT> inputs;
    for (wchar_t c : text) {
        inputs.push_back(characterInput(c, false));
        inputs.push_back(characterInput(c, true));
    }
    return send(inputs);
}

HWND focusedWindow(HWND window) {
    // GetFocus sees only the calling thread's own queue, so the focus of another program is read
    // through its thread's GUI information.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info))
        return nullptr;
    return info.hwndFocus;
}

bool waitForFocus(HWND control, milliseconds timeout) {
    if (!control)
        return false;
    return waitUntil([&] { return focusedWindow(control) == control; }, timeout);
}

std::pair<DWORD, DWORD> editSelection(HWND edit) {
    // The reply packs both positions into 16 bits each: 0x00050002 means from 2 to 5.
    const auto packed = static_cast<DWORD>(SendMessageW(edit, EM_GETSEL, 0, 0));
    return {LOWORD(packed), HIWORD(packed)};
}

} // namespace e2e
