// Turns a solid part into corners and into an outline.
#include "section/solid/part_outline.h"

#include <algorithm>

namespace vx {
namespace {

/// A multiple of four, so that the extreme points in y and z are among them.
constexpr int pointsPerCircle = 24;

Polygon circlePoints(double diameter) {
    Polygon points;
    for (int step = 0; step < pointsPerCircle; ++step)
        points.push_back(direction(2 * pi * step / pointsPerCircle) * (diameter / 2));
    return points;
}

/// An arm that is flush with the end of its web repeats a corner.
Polygon withoutRepeats(const Polygon& corners) {
    Polygon kept;
    for (const Point corner : corners) {
        if (std::ranges::none_of(kept, [&](Point other) { return coincide(corner, other); }))
            kept.push_back(corner);
    }
    return kept;
}

Outline localOutline(const SolidPart& part, RingCircle circle) {
    switch (part.shape) {
    case SolidShape::Circle:
        return closedOutline(circlePoints(part.dimension(1)));
    case SolidShape::Ring:
        return closedOutline(circlePoints(part.dimension(circle == RingCircle::Outer ? 1 : 2)));
    case SolidShape::RegularPolygon:
        return closedOutline(partCorners(part));
    default:
        return Typ_koor_densify(Pr_koor_midpoints(closedOutline(withoutRepeats(partCorners(part)))));
    }
}

} // namespace

Polygon partCorners(const SolidPart& part) {
    if (part.shape == SolidShape::RegularPolygon)
        return compute::regularPolygonCorners(part.cornerCount(), part.dimension(2), part.polygonTop());
    if (part.shape == SolidShape::FreePolygon) {
        Polygon corners(part.points.size());
        std::ranges::transform(part.points, corners.begin(), &StoredPoint::point);
        return corners;
    }
    compute::ShapeDimensions dimensions{};
    std::ranges::copy(part.dimensions, dimensions.begin());
    return compute::shapeCorners(part.shape, dimensions);
}

Outline Typ_koor_outline(const SolidPart& part, RingCircle circle) {
    Outline outline = localOutline(part, circle);
    for (Point& point : outline)
        point += part.insertion.point();
    return outline;
}

} // namespace vx
