// Draws the pages of a report, for the window, the printer and PDF alike.
#pragma once

#include "companions/viewer/pages/report.h"

#include <QPainter>

namespace vx::viewer {

/// Draws page `index` (from 0) into `sheet`, which has the proportions of A4.
void paintPage(QPainter& painter, const QRectF& sheet, const Report& report, int index);

} // namespace vx::viewer
