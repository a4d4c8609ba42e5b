// Closing outlines and putting extra points on their edges.
#include "section/geometry/outline.h"

#include <cmath>
#include <initializer_list>

namespace vx {
namespace {

/// The outline with a point at each of these fractions of every edge.
Outline subdivided(std::span<const Point> outline, std::initializer_list<double> fractions) {
    Outline result;
    if (outline.empty())
        return result;
    // Each edge yields its start and one point per fraction, then the last point follows: a closed
    // square of 5 points with one fraction gives 4 * 2 + 1 = 9.
    result.reserve(outline.size() * (fractions.size() + 1));
    for (std::size_t edge = 0; edge + 1 < outline.size(); ++edge) {
        const Point from = outline[edge];
        const Point to = outline[edge + 1];
        result.push_back(from);
        for (const double fraction : fractions)
            result.push_back(from + (to - from) * fraction);
    }
    // The loop adds only the points that start an edge. Without this one a closed outline would
    // come back open; a single point has no edge and returns unchanged.
    result.push_back(outline.back());
    return result;
}

} // namespace

bool coincide(Point first, Point second) {
    return std::abs(first.y - second.y) < contactTolerance && std::abs(first.z - second.z) < contactTolerance;
}

Outline closedOutline(std::vector<Point> corners) {
    if (!corners.empty())
        corners.push_back(corners.front());
    return corners;
}

Outline cornersOf(const Box& box) {
    return closedOutline({box.min, {box.max.y, box.min.z}, box.max, {box.min.y, box.max.z}});
}

Box neverFlat(const Box& extent) {
    const auto [min, max] = extent;
    const bool wide = extent.width() >= contactTolerance;
    const bool high = extent.height() >= contactTolerance;
    // Negating swaps the ends, so max.y gives the lower z and min stays below max. With y from 2
    // to 10 and no height, z runs from -10 / 5 = -2 to -2 / 5 = -0.4.
    if (wide)
        return high ? extent : Box{{min.y, -max.y / 5}, {max.y, -min.y / 5}};
    return high ? Box{{-max.z / 5, min.z}, {-min.z / 5, max.z}} : Box{{-10, -10}, {10, 10}};
}

Outline Pr_koor_midpoints(std::span<const Point> outline) {
    return subdivided(outline, {0.5});
}

Outline Typ_koor_densify(std::span<const Point> outline) {
    return subdivided(outline, {0.01, 0.99});
}

} // namespace vx
