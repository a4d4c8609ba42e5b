// The three views that the kernel has of a section: elements for the sums, outline nodes for the extreme fibres,
// and centre-line plates for everything that follows the walls.
#pragma once

#include "kernel/plane_geometry.h"

#include <array>
#include <cstddef>
#include <vector>

namespace vx::kernel {

/// Where a piece's own axes lie in the section.
class OwnAxes {
public:
    OwnAxes(Point origin, double degrees) : origin_(origin), angle_(degrees), axis_(unitVector(degrees)) {}

    double angle() const { return angle_; }
    Point turned(Point vector) const { return axis_ * vector.y + normalOf(axis_) * vector.z; }
    Point placed(Point point) const { return origin_ + turned(point); }
    /// The inverse of `placed`: where a point of the section lies in these axes.
    Point local(Point point) const {
        const Point offset = point - origin_;
        return {dot(offset, axis_), dot(offset, normalOf(axis_))};
    }

private:
    Point origin_;
    double angle_;
    Point axis_;
};

/// A part, or with negative values a cut-out. The values are about its centroid, in its own axes.
struct Element {
    Point centroid;
    double angle = 0; ///< of its own y axis
    double A = 0, Ay = 0, Az = 0;
    double Iy = 0, Iz = 0, Iyz = 0;
};

/// A corner of the outline. With two semi-axes it stands for a whole round: a tube, or a hollow section's corner.
struct OutlineNode {
    Point centre;
    std::array<Point, 2> semiAxes{};
    std::size_t part = 0; ///< whose outline, or whose hole, it belongs to
};

/// A rectangle of material around its centre line. A cut-out has a negative thickness, a connector none.
struct CentrePlate {
    std::array<Point, 2> ends;
    double angle = 0;
    Point axis;       ///< the unit vector of `angle`; the ends lie along it in either order
    double width = 0; ///< the distance of the ends, except that a round tube's plates have the length of their arc
    double thickness = 0;
    std::size_t part = 0;

    Point centre() const { return (ends[0] + ends[1]) / 2; }
    double area() const { return width * thickness; }
    bool isConnector() const { return std::abs(thickness) <= tolerance; }

    std::array<Point, 4> corners() const {
        const Point along = axis * (width / 2);
        const Point across = normalOf(axis) * (thickness / 2);
        const Point middle = centre();
        return {middle - along - across, middle - along + across, middle + along + across, middle + along - across};
    }

    /// The same plate between other ends.
    CentrePlate between(Point end0, Point end1) const {
        return {{end0, end1}, angle, axis, distance(end0, end1), thickness, part};
    }
};

using Plates = std::vector<CentrePlate>;

/// A plate along y at height `z`. Its width is negative when `fromY` lies below `toY`.
inline CentrePlate plateAlongY(double fromY, double toY, double z, double thickness) {
    return {{{{fromY, z}, {toY, z}}}, 0, {1, 0}, fromY - toY, thickness};
}

/// A plate along z at `y`. Its width is negative when `fromZ` lies below `toZ`.
inline CentrePlate plateAlongZ(double fromZ, double toZ, double y, double thickness) {
    return {{{{y, fromZ}, {y, toZ}}}, 90, {0, 1}, fromZ - toZ, thickness};
}

inline bool areParallel(const CentrePlate& a, const CentrePlate& b) {
    const double difference = angleDiff180(a.angle, b.angle);
    return difference < tolerance || difference > 180 - tolerance;
}

inline bool arePerpendicular(const CentrePlate& a, const CentrePlate& b) {
    return std::abs(angleDiff180(a.angle, b.angle) - 90) < tolerance;
}

inline bool sameLength(double a, double b) {
    return std::abs(a - b) < tolerance;
}

/// A piece of a section, or a whole one.
struct Model {
    std::vector<Element> elements;
    std::vector<OutlineNode> nodes;
    Plates plates;

    /// Adds `piece`, which is given in its own axes, as belonging to `part`.
    void add(const Model& piece, const OwnAxes& axes, std::size_t part);
};

/// A rectangle about the origin, `width` along y. A negative `thickness` makes it a cut-out.
Model rectangle(double width, double thickness);

} // namespace vx::kernel
