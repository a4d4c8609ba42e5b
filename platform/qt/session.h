// What the windows and dialogs of the Qt back end share.
#pragma once

#include <QWidget>
#include <vector>

#include "platform/qt/canvas_view.h"
#include "platform/qt/gui_thread.h"
#include "platform/qt/key_relay.h"
#include "platform/qt/qt_typeface.h"
#include "platform/window/window.h"

namespace vx::window {

enum class Audience {
    /// Somebody sees the windows.
    User,
    /// Qt's offscreen platform was asked for: boxes and dialogs answer themselves.
    Offscreen,
    /// There is no display. As offscreen, and a program that waits for a key fails rather than hangs.
    Nobody
};

class Session {
public:
    explicit Session(Audience who) : audience(who) {}
    ~Session();

    const Audience audience;
    GuiThread gui;
    /// The main window's, once that is open.
    std::shared_ptr<Typeface> typeface = makeQtTypeface();

    // Only the GUI thread touches these.
    CanvasView* mainView = nullptr;
    /// The main window and the modal dialogs above it, topmost last.
    std::vector<QWidget*> stack;

    QWidget* topmost() const { return stack.empty() ? nullptr : stack.back(); }

    /// Shows the dialog on top. The relay belongs to it.
    KeyRelay& openModal(QWidget& dialog);
    /// Gives the keyboard back, with every key typed since the dialog was answered.
    void closeModal(std::unique_ptr<QWidget> dialog, KeyRelay& keys);

private:
    // Stays, hidden, for the keys that are still on their way to it. Its parent may delete it first.
    QPointer<QWidget> lastClosed_;
};

std::unique_ptr<Window> openQtWindow(Session& session, const WindowSetup& setup);
std::unique_ptr<Dialog> createQtDialog(Session& session, const DialogTemplate& layout);

} // namespace vx::window
