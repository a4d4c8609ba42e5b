// The pages of a report, one below the other, to scroll and zoom. Only those in sight are drawn.
#pragma once

#include "companions/viewer/pages/report.h"

#include <QAbstractScrollArea>
#include <functional>

namespace vx::viewer {

class PageView : public QAbstractScrollArea {
public:
    explicit PageView(Report report);

    const Report& report() const { return report_; }
    /// Shows the top of another report.
    void setReport(Report report);

    /// The index of the page in the middle of the view.
    int currentPage() const;
    /// 1 is the true size.
    double zoom() const { return zoom_; }
    /// Keeps the middle of the view where it is.
    void setZoom(double zoom);
    /// In (positive) or out.
    void zoomBy(int steps);
    void fitWidth();
    void fitPage();

    /// Called when the current page or the zoom may have changed.
    std::function<void()> onChange = [] {};

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QSizeF trueSheetSize() const;
    QSize sheetSize() const { return (trueSheetSize() * zoom_).toSize(); }
    int pagePitch() const;
    void updateScrollBars();

    Report report_;
    double zoom_ = 1;
};

} // namespace vx::viewer
