// Lines, angles and the half-plane clip.
#include "kernel/plane_geometry.h"

namespace vx::kernel {

// Does the plane geometry of points, lines and angles, and measures what a half-plane cuts from a
// polygon. Points are compared within one absolute tolerance, coordinate by coordinate. The clip
// interpolates each crossing edge to the line and sums signed contributions.
Point unitVector(double degrees) {
    const Point unit = direction(toRadians(degrees));
    if (std::fmod(degrees, 90) == 0)
        return {std::round(unit.y) + 0.0, std::round(unit.z) + 0.0}; // adding 0 turns -0 into 0
    return withoutNoise(unit);
}

bool coincide(Point a, Point b) {
    return std::abs(a.y - b.y) < tolerance && std::abs(a.z - b.z) < tolerance;
}

Point lineIntersection(Point p1, Point p2, Point p3, Point p4) {
    const Point first = p2 - p1;
    const Point second = p4 - p3;
    // Taking the cross product with the second direction removes the unknown position on that line
    // and leaves the factor along the first.
    return p1 + first * (cross(p3 - p1, second) / cross(first, second));
}

Point perpendicularFoot(Point p1, Point p2, Point point) {
    return snappedFoot(p1, p2, point, tolerance);
}

bool pointOnSegment(Point p1, Point p2, Point point) {
    const auto between = [](double a, double b, double value) {
        return value > std::min(a, b) - tolerance && value < std::max(a, b) + tolerance;
    };
    if (!between(p1.y, p2.y, point.y) || !between(p1.z, p2.z, point.z))
        return false;
    if (coincide(p1, p2))
        return true;
    // The deviation from the line is measured along y for a vertical segment and along z for any other.
    if (std::abs(p1.y - p2.y) < tolerance) {
        // The ends do not coincide but agree in y, so they differ in z and the divisor is not
        // zero.
        const double slope = (p1.y - p2.y) / (p1.z - p2.z);
        return std::abs(p1.y + slope * (point.z - p1.z) - point.y) < tolerance;
    }
    const double slope = (p1.z - p2.z) / (p1.y - p2.y);
    return std::abs(p1.z + slope * (point.y - p1.y) - point.z) < tolerance;
}

double angleDiff180(double a, double b) {
    // Directions just either side of parallel give nearly 0 or nearly 180. The order of folding
    // matters: 350 and 10 give 160, not 20.
    return std::fmod(std::abs(a - b), 180);
}

double interpolateLinear(double x0, double x1, double value0, double value1, double x) {
    return value0 + (value1 - value0) * (x - x0) / (x1 - x0);
}

// Each edge adds the trapezoid between itself and the line, so nothing is divided by a running area.
ClippedArea clipPolygon(std::span<const Point> corners, const HalfPlane& side) {
    if (corners.empty())
        return {};
    struct Corner {
        double along, depth;
    };
    const auto relative = [&](Point point) {
        return Corner{cross(side.normal, point - side.origin), dot(side.normal, side.origin - point)};
    };
    ClippedArea sum;
    Corner previous = relative(corners.back());
    for (const Point point : corners) {
        Corner a = previous;
        // The unclipped corner is kept in `previous`, so clipping `b` does not shift the start of
        // the next edge.
        Corner b = previous = relative(point);
        if (a.depth <= tolerance && b.depth <= tolerance)
            continue;
        // One depth exceeds the tolerance here, so at most one is negative and the interpolation
        // never divides by zero.
        if (a.depth < 0 || b.depth < 0)
            (a.depth < 0 ? a : b) = {interpolateLinear(a.depth, b.depth, a.along, b.along, 0), 0};
        const double base = b.along - a.along;
        // For a unit square cut at half its height, the edge at depth 0.5 gives area 0.5, moment
        // 0.125 and width 1; the sides have no base.
        sum.area += base * (a.depth + b.depth) / 2;
        sum.moment += base * (a.depth * a.depth + a.depth * b.depth + b.depth * b.depth) / 6;
        sum.cutWidth += base;
    }
    return {std::abs(sum.area), std::abs(sum.moment), std::abs(sum.cutWidth)};
}

} // namespace vx::kernel
