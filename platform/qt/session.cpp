// Opening and closing modal dialogs.
#include "platform/qt/session.h"

#include "platform/qt/x11.h"

namespace vx::window {

Session::~Session() {
    delete lastClosed_;
}

KeyRelay& Session::openModal(QWidget& dialog) {
    dialog.hide(); // a window's modality counts from when it is shown
    dialog.setWindowModality(Qt::WindowModal);
    stack.push_back(&dialog);
    dialog.show();
    dialog.activateWindow();
    return *new KeyRelay(dialog);
}

void Session::closeModal(std::unique_ptr<QWidget> dialog, KeyRelay& keys) {
    std::erase(stack, dialog.get());
    QWidget* const below = topmost() && topmost()->isVisible() ? topmost() : nullptr;
    if (below && dialog->isActiveWindow())
        moveKeyboardTo(*below->windowHandle());
    dialog->hide();
    if (below)
        below->activateWindow(); // not every window manager does that by itself
    keys.passTo(below ? below->windowHandle() : nullptr);
    delete lastClosed_;
    lastClosed_ = dialog.release();
}

} // namespace vx::window
