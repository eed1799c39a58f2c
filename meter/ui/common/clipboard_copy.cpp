#include "meter/ui/common/clipboard_copy.h"

#include "toolkit/clipboard.h"
#include "toolkit/keys.h"
#include "toolkit/message_box.h"

bool isCopyKey(int virtualKey) {
    return virtualKey == toolkit::keys::letterKey('C') &&
           toolkit::keys::modifierHeld(toolkit::keys::KeyModifier::Control);
}

void copyToClipboardOrSayBusy(const toolkit::Window& window, std::string_view text) {
    if (!toolkit::copyTextToClipboard(window, text))
        toolkit::messageBox(window,
                            "Die Zwischenablage ist gerade von einem anderen Programm belegt. "
                            "Bitte versuchen Sie es gleich noch einmal.",
                            "Plaudrix 1997");
}
