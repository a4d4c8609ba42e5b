// Saves the keys that reach a dialog after it has been answered.
#include "platform/qt/key_relay.h"

#include <QCoreApplication>

namespace vx::window {

KeyRelay::KeyRelay(QWidget& dialog) : QObject(&dialog), own_(*dialog.windowHandle()) {
    own_.installEventFilter(this);
}

void KeyRelay::resume() {
    holding_ = false;
    replay(own_);
}

void KeyRelay::passTo(QWindow* heir) {
    hold();
    heir_ = heir;
    if (heir_)
        replay(*heir_);
}

// A key may answer the dialog again; the rest are then kept anew.
void KeyRelay::replay(QWindow& window) {
    for (const auto& key : std::exchange(kept_, {}))
        QCoreApplication::sendEvent(&window, key.get());
}

bool KeyRelay::eventFilter(QObject*, QEvent* event) {
    if (!holding_)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    kept_.emplace_back(static_cast<QKeyEvent*>(event)->clone());
    if (heir_)
        replay(*heir_);
    return true;
}

} // namespace vx::window
