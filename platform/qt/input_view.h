// The main window's canvas view, which also takes the keyboard and the mouse.
#pragma once

#include <QKeyEvent>

#include "platform/qt/canvas_view.h"
#include "platform/qt/held_keys.h"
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
    void takeMouse(const QMouseEvent& event);

    EventQueue& events_;
    HeldKeys heldKeys_;
    std::optional<Point> movedTo_;
};

} // namespace vx::window
