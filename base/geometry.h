// Points and boxes in the plane of a cross-section: y to the right, z downward.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <vector>

namespace vx {

inline constexpr double pi = std::numbers::pi;

/// Points of a section closer than this touch. Lengths are stored in single precision and typed to 0.1 mm, and
/// 0.01 mm lies safely between the two.
constexpr double contactTolerance = 1e-5;

constexpr double toRadians(double degrees) {
    return degrees * pi / 180;
}

constexpr double toDegrees(double radians) {
    return radians * 180 / pi;
}

/// A point, or the vector from the origin to it.
struct Point {
    double y = 0;
    double z = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.y + b.y, a.z + b.z}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.y - b.y, a.z - b.z}; }
    friend constexpr Point operator-(Point a) { return {-a.y, -a.z}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.y * factor, a.z * factor}; }
    friend constexpr Point operator*(double factor, Point a) { return a * factor; }
    friend constexpr Point operator/(Point a, double divisor) { return {a.y / divisor, a.z / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
};

/// The corners of an outline, in order.
using Polygon = std::vector<Point>;

constexpr double dot(Point a, Point b) {
    return a.y * b.y + a.z * b.z;
}

/// Positive when `b` lies on the side of `a` on which z lies of y.
constexpr double cross(Point a, Point b) {
    return a.y * b.z - a.z * b.y;
}

inline double length(Point vector) {
    return std::sqrt(dot(vector, vector));
}

inline double distance(Point a, Point b) {
    return length(b - a);
}

/// The unit vector at `angle` (radians) from y towards z.
inline Point direction(double angle) {
    return {std::cos(angle), std::sin(angle)};
}

/// `point` turned about the origin by `angle` (radians) from y towards z.
inline Point rotated(Point point, double angle) {
    const Point turn = direction(angle);
    return {point.y * turn.y - point.z * turn.z, point.y * turn.z + point.z * turn.y};
}

/// The enclosed area, positive when the corners run from y towards z. The first corner may be repeated at the end.
constexpr double signedArea(std::span<const Point> corners) {
    double twice = 0;
    for (std::size_t i = 2; i < corners.size(); ++i)
        twice += cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return twice / 2;
}

/// The foot of the perpendicular from `point` onto the line through `from` and `to`, which differ.
constexpr Point footOnLine(Point from, Point to, Point point) {
    const Point along = to - from;
    return from + along * (dot(point - from, along) / dot(along, along));
}

/// The same, but a line that runs less than `snap` along y is taken as vertical, and one that runs less along z as
/// horizontal; without a run along either, the foot is `from`.
inline Point snappedFoot(Point from, Point to, Point point, double snap) {
    const Point along = to - from;
    const bool vertical = std::abs(along.y) < snap;
    const bool horizontal = std::abs(along.z) < snap;
    if (vertical || horizontal)
        return {vertical ? from.y : point.y, horizontal ? from.z : point.z};
    return footOnLine(from, to, point);
}

/// The point of the segment from `from` to `to` that is nearest to `point`.
constexpr Point nearestOnSegment(Point from, Point to, Point point) {
    const Point along = to - from;
    return from == to ? from : from + along * std::clamp(dot(point - from, along) / dot(along, along), 0.0, 1.0);
}

inline double distanceToSegment(Point from, Point to, Point point) {
    return distance(nearestOnSegment(from, to, point), point);
}

/// Whether `point` lies inside the polygon; on an edge either answer is possible. The closing edge is implied.
constexpr bool encloses(std::span<const Point> corners, Point point) {
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i];
        const Point b = corners[(i + 1) % corners.size()];
        if ((a.z > point.z) != (b.z > point.z) && (cross(b - a, point - a) > 0) == (b.z > a.z))
            inside = !inside;
    }
    return inside;
}

/// The integrals of 1, y, z, z², y² and y·z over a figure. Those of several figures add up.
struct AreaMoments {
    double area = 0;
    Point first;
    double zz = 0;
    double yy = 0;
    double yz = 0;

    constexpr Point centroid() const { return first / area; }

    constexpr void add(const AreaMoments& other, double weight = 1) {
        area += weight * other.area;
        first += weight * other.first;
        zz += weight * other.zz;
        yy += weight * other.yy;
        yz += weight * other.yz;
    }
};

/// The moments of a polygon about `origin`, with the sign of its `signedArea`.
constexpr AreaMoments polygonMoments(std::span<const Point> corners, Point origin = {}) {
    AreaMoments sum;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i] - origin;
        const Point b = corners[(i + 1) % corners.size()] - origin;
        const AreaMoments perArea{1, (a + b) / 3, (a.z * a.z + a.z * b.z + b.z * b.z) / 6,
                                  (a.y * a.y + a.y * b.y + b.y * b.y) / 6,
                                  (2 * a.y * a.z + a.y * b.z + b.y * a.z + 2 * b.y * b.z) / 12};
        sum.add(perArea, cross(a, b) / 2); // the triangle between the origin and this edge
    }
    return sum;
}

/// A box parallel to the axes; empty until it includes a point.
struct Box {
    Point min{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    Point max = -min;

    constexpr bool empty() const { return min.y > max.y; }
    constexpr double width() const { return max.y - min.y; }
    constexpr double height() const { return max.z - min.z; }
    constexpr Point centre() const { return (min + max) / 2; }
    constexpr bool contains(Point point) const { return meets({point, point}); }
    /// True when the boxes have a point in common.
    constexpr bool meets(const Box& other) const {
        return min.y <= other.max.y && other.min.y <= max.y && min.z <= other.max.z && other.min.z <= max.z;
    }
    constexpr Box grownBy(double margin) const { return {min - Point{margin, margin}, max + Point{margin, margin}}; }

    constexpr void include(Point point) { include(Box{point, point}); }
    constexpr void include(const Box& other) {
        min = {std::min(min.y, other.min.y), std::min(min.z, other.min.z)};
        max = {std::max(max.y, other.max.y), std::max(max.z, other.max.z)};
    }
};

constexpr Box boundingBox(std::span<const Point> points) {
    Box box;
    for (const Point point : points)
        box.include(point);
    return box;
}

} // namespace vx
