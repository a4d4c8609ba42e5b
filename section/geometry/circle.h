// The polygon that stands for a circle in the geometric tests.
#pragma once

#include "section/geometry/outline.h"

namespace vx {

/// The closed outline of a circle, with a point every 15 degrees from +y towards +z.
Outline circleOutline(Point centre, double diameter);

} // namespace vx
