// Turns a solid part into corners and into an outline.
#include "section/solid/part_outline.h"

#include "section/geometry/circle.h"

#include <algorithm>

namespace vx {
namespace {

/// An arm that is flush with the end of its web repeats a corner.
Polygon withoutRepeats(const Polygon& corners) {
    // Each corner is compared with all those kept so far, not only the one before it, so a repeat
    // is dropped wherever it stands. The first of the equals stays and the order is unchanged.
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
        return circleOutline({}, part.dimension(1));
    case SolidShape::Ring:
        return circleOutline({}, part.dimension(circle == RingCircle::Outer ? 1 : 2));
    case SolidShape::RegularPolygon:
        return closedOutline(partCorners(part));
    default:
        // Repeats go before the outline is closed, since closing repeats the first corner on
        // purpose. Four distinct corners give 8 half edges and, each in thirds, 24 steps: 25
        // points with the closing one.
        return Typ_koor_densify(Pr_koor_midpoints(closedOutline(withoutRepeats(partCorners(part)))));
    }
}

} // namespace

Polygon partCorners(const SolidPart& part) {
    if (part.shape == SolidShape::RegularPolygon)
        return compute::regularPolygonCorners(part.cornerCount(), part.dimension(2), part.polygonTop());
    if (part.shape == SolidShape::FreePolygon) {
        // Sized in advance because the transform overwrites existing elements and appends none.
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
    // The closing point moves with the rest, so the outline stays closed.
    for (Point& point : outline)
        point += part.insertion.point();
    return outline;
}

} // namespace vx
