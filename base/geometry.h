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
