// Plane geometry of the computing side, in double precision with one absolute tolerance.
#pragma once

#include <span>

#include "base/geometry.h"

namespace vx::kernel {

/// Lengths (metres) and angles (degrees) that differ by less than this are the same.
constexpr double tolerance = 1e-8;

/// The sum-and-difference device: rounds both values to the precision of their sum, so that one which is mere
/// rounding noise beside the other becomes 0.
constexpr Point withoutNoise(Point pair) {
    const double sum = pair.y + pair.z;
    const double y = sum - pair.z;
    return {y, sum - y};
}

/// `vector` turned by a right angle, from y towards z.
constexpr Point normalOf(Point vector) {
    return {-vector.z, vector.y};
}

/// The unit vector (cos, sin) of an angle in degrees; exact along the axes.
Point unitVector(double degrees);

/// Whether the points agree in both coordinates.
bool coincide(Point a, Point b);

/// Where the lines p1p2 and p3p4 meet; not finite when they are parallel.
Point lineIntersection(Point p1, Point p2, Point p3, Point p4);

/// The foot of the perpendicular from `point` onto the line p1p2; p1 when p1 and p2 coincide.
Point perpendicularFoot(Point p1, Point p2, Point point);

/// Whether `point` lies on the segment p1p2, its ends included: within its box and, measured along z (along y for a
/// vertical segment), within the tolerance of its line.
bool pointOnSegment(Point p1, Point p2, Point point);

/// The difference of two angles in degrees, folded into [0, 180).
double angleDiff180(double a, double b);

/// The ordinate at `x` of the line through (x0, value0) and (x1, value1).
double interpolateLinear(double x0, double x1, double value0, double value1, double x);

/// All that lies behind the line through `origin`, seen along the unit vector `normal`: z < 3 is {{0, 3}, {0, 1}}.
struct HalfPlane {
    Point origin;
    Point normal;
};

/// The part of a polygon within a half-plane. No value depends on the polygon's sense of rotation.
struct ClippedArea {
    double area = 0;
    double moment = 0;   ///< the area times its centroid's distance from the line, never negative
    double cutWidth = 0; ///< the length of the cut, just inside the half-plane
};

/// Measures what lies within `side` of a simple polygon (convex or not, first corner not repeated).
ClippedArea clipPolygon(std::span<const Point> corners, const HalfPlane& side);

} // namespace vx::kernel
