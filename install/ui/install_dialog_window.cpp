#include "install/ui/install_dialog_window.h"

#include "install/procedure/install_files.h"
#include "install/procedure/runtime_error_text.h"
#include "install/ui/install_backdrop_window.h"
#include "install/ui/install_texts.h"

#include <string>

bool installFinished = false;

InstallDialogWindow::InstallDialogWindow(toolkit::Window* backdrop, FileServices& files)
    : Window(backdrop, installerTitle), files_(files),
      targetEdit_(this, targetEditId, initialTargetText, toolkit::Rect{5, 70, 250, 20},
                  targetTextLimit),
      okButton_(this, okButtonId, okButtonText, toolkit::Rect{95, 110, 100, 25},
                toolkit::ButtonKind::Default),
      cancelButton_(this, cancelButtonId, cancelButtonText, toolkit::Rect{225, 110, 100, 25}) {
    attributes().x = 200;
    attributes().y = 100;
    attributes().width = 415;
    attributes().height = 180;
    disableAutoCreate();
}

InstallDialogWindow::~InstallDialogWindow() {
    // While the backdrop's own object is freed, it is no InstallBackdropWindow any more.
    if (auto* backdrop = dynamic_cast<InstallBackdropWindow*>(parent()))
        backdrop->forgetDialog();
}

void InstallDialogWindow::setUpHook() {
    Window::setUpHook();
}

void InstallDialogWindow::paintHook(toolkit::Surface& surface) {
    surface.textOut(5, 10, announcementLine);
    surface.textOut(5, 50, questionLine);
}

void InstallDialogWindow::onControl(int controlId, toolkit::Notification notification) {
    if (notification != toolkit::Notification::Clicked)
        return;
    switch (controlId) {
    case okButtonId:
        install();
        break;
    case cancelButtonId:
        abandon();
        break;
    default:
        break;
    }
}

void InstallDialogWindow::onEscape() {
    abandon();
}

void InstallDialogWindow::onCloseRequest() {
    abandon();
}

void InstallDialogWindow::install() {
    const std::string targetText = targetEdit_.text();
    const std::string sourceDirectory = currentSourceDirectory(files_);
    const InstallResult result = installFiles(files_, targetText, sourceDirectory);
    if (!result.ok)
        endWithRuntimeError(result);
    toolkit::messageBox(*this, installedText, installedCaption);
    finish();
}

void InstallDialogWindow::endWithRuntimeError(const InstallResult& result) {
    // The box has no owner, so nothing disables the installer's windows for it; while it is
    // up, neither button may start a second installation or show another message.
    setEnabled(false);
    parent()->setEnabled(false);
    toolkit::stopMessageBox(runtimeErrorText(result.errorNumber, result.step));
    toolkit::exitProgram(result.errorNumber);
}

void InstallDialogWindow::abandon() {
    toolkit::messageBox(*this, abandonedText, abandonedCaption);
    finish();
}

void InstallDialogWindow::finish() {
    installFinished = true;
    toolkit::Window* backdrop = parent();
    close();
    // The backdrop ends on its next repaint; ask for one rather than rely on the platform
    // repainting what the closed window uncovers.
    backdrop->invalidate();
}
