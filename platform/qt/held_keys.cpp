// Tells a key that is held down from one that is struck again.
#include "platform/qt/held_keys.h"

#include <QKeyEvent>
#include <utility>

#include "platform/qt/x11.h"

namespace vx::window {

HeldKeys::HeldKeys() : everyReleaseIsReal_(stopMadeUpReleases()) {}

bool HeldKeys::isRepeat(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress: {
        const quint32 key = static_cast<const QKeyEvent&>(event).nativeScanCode();
        return std::exchange(down_, key) == key;
    }
    case QEvent::KeyRelease: {
        const auto& release = static_cast<const QKeyEvent&>(event);
        if (release.nativeScanCode() == down_ && (everyReleaseIsReal_ || !release.isAutoRepeat()))
            down_.reset();
        break;
    }
    // The release may go to another window.
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked:
        down_.reset();
        break;
    default:
        break;
    }
    return false;
}

} // namespace vx::window
