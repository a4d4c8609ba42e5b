// Points on a circle.
#include "section/geometry/circle.h"

namespace vx {

Outline circleOutline(Point centre, double diameter) {
    // A multiple of four, so that the extreme points in y and z are among them.
    constexpr int steps = 24;
    Polygon points;
    for (int step = 0; step < steps; ++step)
        points.push_back(centre + direction(2 * pi * step / steps) * (diameter / 2));
    return closedOutline(std::move(points));
}

bool liesInCircle(Point centre, double diameter, Point point) {
    return distance(centre, point) <= diameter / 2 + contactTolerance;
}

} // namespace vx
