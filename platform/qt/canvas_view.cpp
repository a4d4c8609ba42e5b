// The widget that shows a canvas.
#include "platform/qt/canvas_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include "platform/qt/conversions.h"

namespace vx::window {
namespace {

// Long enough for a mask to be cleared and redrawn unseen, short enough for progress to look immediate.
constexpr std::chrono::milliseconds settleTime{15};

} // namespace

CanvasView::CanvasView(GuiThread& gui, Size size, TextGrid grid, std::shared_ptr<Typeface> typeface, QWidget* parent)
    : QWidget(parent), canvas_(size, grid, qCeil(devicePixelRatio()), std::move(typeface)) {
    setFixedSize(size.width, size.height);
    setAttribute(Qt::WA_OpaquePaintEvent);
    settle_.setSingleShot(true);
    connect(&settle_, &QTimer::timeout, this, &CanvasView::showChanges);
    canvas_.onChange([this, &gui] { gui.post([this] { settle_.start(settleTime); }); });
}

void CanvasView::showChanges() {
    settle_.stop();
    if (const Rect changes = canvas_.takeChanges(); !changes.empty())
        update(toQt(changes));
}

void CanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    canvas_.read([&](const Raster& raster) {
        const int scale = raster.size().width / width();
        const QRect area = event->rect();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatio() != scale); // a fractional scale
        painter.drawImage(area, toQt(raster), QRect(area.topLeft() * scale, area.size() * scale));
    });
}

} // namespace vx::window
