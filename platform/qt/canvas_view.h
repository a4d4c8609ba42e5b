// The widget that shows a canvas.
#pragma once

#include <QTimer>
#include <QWidget>

#include "platform/qt/gui_thread.h"
#include "platform/window/canvas.h"

namespace vx::window {

/// Owns a canvas with as many device pixels as the screen has. The program's thread draws into it.
class CanvasView : public QWidget {
public:
    CanvasView(GuiThread& gui, Size size, TextGrid grid, std::shared_ptr<Typeface> typeface, QWidget* parent);

    Canvas& canvas() { return canvas_; }
    /// Shows what was drawn. Happens by itself shortly after a change.
    void showChanges();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Canvas canvas_;
    QTimer settle_;
};

} // namespace vx::window
