// Requests to the X server.
#include "platform/qt/x11.h"

#include <QGuiApplication>
#include <QWindow>

// Last, because its macros collide with Qt's names.
#include <X11/XKBlib.h>

namespace vx::window {
namespace {

Display* xDisplay() {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

} // namespace

bool stopMadeUpReleases() {
    if (xDisplay())
        XkbSetDetectableAutoRepeat(xDisplay(), True, nullptr);
    return xDisplay() != nullptr;
}

void moveKeyboardTo(const QWindow& window) {
    if (!xDisplay() || !window.isExposed())
        return;
    XSetInputFocus(xDisplay(), window.winId(), RevertToParent, CurrentTime);
    XFlush(xDisplay());
}

} // namespace vx::window
