// Circles in the geometric tests: the polygon that stands for one, and the circle itself.
#pragma once

#include "section/geometry/outline.h"

namespace vx {

/// The closed outline of a circle, with a point every 15 degrees from +y towards +z.
Outline circleOutline(Point centre, double diameter);

/// Whether `point` lies in the circle itself, or within `contactTolerance` of it.
bool liesInCircle(Point centre, double diameter, Point point);

} // namespace vx
