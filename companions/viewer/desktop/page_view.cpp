// The scrolling view of a report's pages.
#include "companions/viewer/desktop/page_view.h"

#include "companions/viewer/desktop/page_painter.h"
#include "companions/viewer/pages/paper.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace vx::viewer {

namespace {

/// Pixels around and between the sheets.
constexpr int gap = 14;
constexpr int scrollStep = 40;
constexpr QRgb deskColour = 0x808890;

constexpr double zoomStep = 1.2;
constexpr double smallestZoom = 0.25;
constexpr double largestZoom = 6;
constexpr double millimetresPerInch = 25.4;

} // namespace

PageView::PageView(Report report) : report_(std::move(report)) {
    setFrameShape(NoFrame);
    // A bar that came and went would change the width that `fitWidth` has just measured.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    horizontalScrollBar()->setSingleStep(scrollStep);
    verticalScrollBar()->setSingleStep(scrollStep);
}

void PageView::setReport(Report report) {
    report_ = std::move(report);
    verticalScrollBar()->setValue(0);
    updateScrollBars();
}

// The size at zoom 1, from the screen's logical resolution: at 96 dots per inch, 210 mm are about
// 794 pixels.
QSizeF PageView::trueSheetSize() const {
    return QSizeF(paper::width, paper::height) * logicalDpiX() / millimetresPerInch;
}

// The distance from the top of one sheet to the top of the next. Sheet `i` begins at `gap + i *
// pagePitch()`, on which painting and scrolling both rely.
int PageView::pagePitch() const {
    return sheetSize().height() + gap;
}

int PageView::currentPage() const {
    // In a view taller than a page, the middle of that page counts instead of the middle of the
    // view. With a pitch of 500 and a view of 1200, the unscrolled view gives 250 and so page 0,
    // where 600 would give page 1.
    const int middle = verticalScrollBar()->value() + std::min(viewport()->height(), pagePitch()) / 2;
    return std::min(middle / pagePitch(), static_cast<int>(report_.pages.size()) - 1);
}

void PageView::setZoom(double zoom) {
    const double half = viewport()->height() / 2.0;
    const bool atTop = verticalScrollBar()->value() == 0;
    // Kept in pages rather than pixels, because the pitch changes with the zoom. It has to be
    // taken before `zoom_` is set.
    const double middleInPages = (verticalScrollBar()->value() + half) / pagePitch();
    zoom_ = std::clamp(zoom, smallestZoom, largestZoom);
    // The ranges must be renewed before the values are set, since a scroll bar clamps its value to
    // its current range.
    updateScrollBars();
    verticalScrollBar()->setValue(atTop ? 0 : qRound(middleInPages * pagePitch() - half));
    horizontalScrollBar()->setValue(horizontalScrollBar()->maximum() / 2);
}

void PageView::zoomBy(int steps) {
    setZoom(zoom_ * std::pow(zoomStep, steps));
}

void PageView::fitWidth() {
    // Divides by the size at zoom 1, so the result does not depend on the present zoom.
    setZoom((viewport()->width() - 2 * gap) / trueSheetSize().width());
}

void PageView::fitPage() {
    // Read before the zoom changes; afterwards another page may lie in the middle.
    const int page = currentPage();
    const QSizeF room = maximumViewportSize() - QSize(2 * gap, 2 * gap);
    setZoom(std::min(room.width() / trueSheetSize().width(), room.height() / trueSheetSize().height()));
    verticalScrollBar()->setValue(page * pagePitch());
}

void PageView::updateScrollBars() {
    const QSize shown = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(sheetSize().width() + 2 * gap - shown.width(), 0));
    horizontalScrollBar()->setPageStep(shown.width());
    const int height = static_cast<int>(report_.pages.size()) * pagePitch() + gap;
    verticalScrollBar()->setRange(0, std::max(height - shown.height(), 0));
    // One gap less than the view, so that paging leaves a strip of the previous view in sight.
    verticalScrollBar()->setPageStep(shown.height() - gap);
    // A new range need not move the bars, so `scrollContentsBy` cannot be relied on for the
    // repaint and the notice.
    viewport()->update();
    onChange();
}

void PageView::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    painter.fillRect(event->rect(), QColor(deskColour));
    // A sheet narrower than the view is centred. A wider one starts at the margin and moves with
    // the horizontal bar.
    const int left = std::max((viewport()->width() - sheetSize().width()) / 2, gap) - horizontalScrollBar()->value();
    const int scrolled = verticalScrollBar()->value();
    // Starts at the page that the upper edge of the view falls on: scrolled by 1200 with a pitch
    // of 500, that is index 2. The loop ends at the first sheet below the area to repaint.
    for (int index = scrolled / pagePitch(); index < std::ssize(report_.pages); ++index) {
        const QRect sheet({left, gap + index * pagePitch() - scrolled}, sheetSize());
        if (sheet.top() > event->rect().bottom())
            break;
        painter.fillRect(sheet, Qt::white);
        paintPage(painter, sheet, report_, index);
    }
}

void PageView::resizeEvent(QResizeEvent* /*event*/) {
    updateScrollBars();
}

// `paintEvent` reads the scroll bars itself, so the distances are not needed.
void PageView::scrollContentsBy(int /*dx*/, int /*dy*/) {
    viewport()->update();
    onChange();
}

void PageView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Home)
        verticalScrollBar()->triggerAction(QScrollBar::SliderToMinimum);
    else if (event->key() == Qt::Key_End)
        verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void PageView::wheelEvent(QWheelEvent* event) {
    // A full wheel step of 120 zooms by one `zoomStep`, and 240 by 1.44. Finer devices send
    // smaller amounts, which give fractional steps.
    if (event->modifiers().testFlag(Qt::ControlModifier))
        setZoom(zoom_ * std::pow(zoomStep, event->angleDelta().y() / double{QWheelEvent::DefaultDeltasPerStep}));
    else
        QAbstractScrollArea::wheelEvent(event);
}

} // namespace vx::viewer
