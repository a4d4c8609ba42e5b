// The layout of a printed A4 page, in millimetres from its top left corner.
#pragma once

#include "framework/print/print_stream.h"

namespace vx::viewer::paper {

constexpr double width = 210;
constexpr double height = 297;

constexpr double columnWidth = 2.35;
constexpr double rowHeight = 4.3;

/// Wide enough to be punched and filed.
constexpr double bodyLeft = 30;
constexpr double bodyWidth = printColumns * columnWidth;
constexpr double bodyRight = bodyLeft + bodyWidth;
constexpr double bodyTop = 31;
constexpr int bodyRows = 55;
constexpr double bodyBottom = bodyTop + bodyRows * rowHeight;

} // namespace vx::viewer::paper
