// Tells a key that is held down from one that is struck again.
#include "platform/qt/held_keys.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <utility>

// Last, because its macros collide with Qt's names.
#include <X11/XKBlib.h>
#undef KeyPress
#undef KeyRelease
#undef FocusIn
#undef FocusOut

namespace vx::window {
namespace {

/// X puts a made-up release before each repeat, unless a client asks it not to. False when this is no X display.
bool stopMadeUpReleases() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->display())
        XkbSetDetectableAutoRepeat(x11->display(), True, nullptr);
    return x11 != nullptr;
}

} // namespace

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
