/*
 * Sets up the window behind the dialog, creates the dialog with itself as parent, and destroys
 * itself in a repaint once the dialog has set installFinished.
 */
#include "install/ui/install_backdrop_window.h"

#include "install/ui/install_dialog_window.h"
#include "install/ui/install_texts.h"

#include <memory>

InstallBackdropWindow::InstallBackdropWindow(FileServices& files)
    : Window(nullptr, installerTitle), files_(files) {
    attributes().x = 0;
    attributes().y = 0;
    attributes().width = 4000;
    attributes().height = 2000;
    attributes().coversScreen = true;
}

void InstallBackdropWindow::setUpHook() {
    Window::setUpHook();
    // The flag is global: left true by an earlier run, it would end this one at its first repaint.
    installFinished = false;
    dialog_ = toolkit::makeAppear(std::make_unique<InstallDialogWindow>(this, files_));
    showWithoutActivating();
}

void InstallBackdropWindow::paintHook(toolkit::Surface&) {
    if (installFinished)
        destroy();
}

// The backdrop only covers the screen: a click on it gives the dialog the keyboard again.
toolkit::Window* InstallBackdropWindow::windowForClick() {
    return dialog_;
}
