// The main window's canvas view, which also takes the keyboard and the mouse.
#pragma once

#include <QKeyEvent>

#include "platform/qt/canvas_view.h"
#include "platform/window/window.h"

namespace vx::window {

class InputView : public CanvasView {
public:
    InputView(GuiThread& gui, const WindowSetup& setup, std::shared_ptr<Typeface> typeface, EventQueue& events,
              QWidget* parent);

    /// Leaves the pointer alone while the user has it elsewhere.
    void movePointer(Point to);

protected:
    bool event(QEvent* event) override;

private:
    void takeKey(const QKeyEvent& event);
    void takeMouse(const QMouseEvent& event);
    bool isHeld(const QKeyEvent& event);

    EventQueue& events_;
    quint32 lastKey_ = 0;
    quint64 lastPressTime_ = 0;
    quint64 lastReleaseTime_ = 0;
    bool holding_ = false;
    std::optional<Point> movedTo_;
};

} // namespace vx::window
