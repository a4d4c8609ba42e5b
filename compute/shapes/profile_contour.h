// The shapes of rolled profiles and plates, and whether a point lies on their material. The drawings are made from
// these contours, and the computation and the input masks decide with them where a stress point may lie, so that a
// point is taken exactly where it is seen on steel. Coordinates are the section's: z points down.
#pragma once

#include "base/geometry.h"

#include <cstdint>
#include <vector>

namespace vx::compute {

/// The shape of a family's profiles. The numbers are stored; a library may hold others.
enum class ShapeKind : std::int16_t {
    Plate = 0,
    I = 1,
    Channel = 2,
    Angle = 3,
    RoundTube = 4,
    RectangularTube = 5,
    T = 6,
    Z = 7,
};

/// Whether profiles of this kind have a contour, and so can be part of a section.
constexpr bool isRolled(ShapeKind kind) {
    return kind >= ShapeKind::I && kind <= ShapeKind::Z;
}

/// The dimensions as a profile's values hold them: lengths in metres, the slopes in per cent.
struct ProfileMeasures {
    double ys = 0, zs = 0, b = 0, h = 0, s = 0, t = 0, r1 = 0, r2 = 0, r3 = 0, flangeSlope = 0, webSlope = 0;
};

/// The dimensions of a profile in metres, with the slopes as ratios.
struct ProfileDims {
    ShapeKind kind = ShapeKind::Plate;
    double ys = 0, zs = 0, b = 0, h = 0, s = 0, t = 0, r1 = 0, r2 = 0, r3 = 0; ///< as in `ProfileMeasures`
    double flangeSlope = 0, webSlope = 0;
    double width = 0;          ///< overall width: b, but both flanges of a Z
    double centroidHeight = 0; ///< centroid above the lower edge: zs, but h - zs for a T
};

/// The dimensions of a profile of this kind. A Z gets its `ys` from its flanges.
ProfileDims profileDims(ShapeKind kind, const ProfileMeasures& measures);

/// Where an element lies: turned about its centroid from +y towards +z, then moved to `origin`.
struct Placement {
    Point origin;
    double angle = 0; ///< radians

    /// The section coordinates of a point given relative to the element's centroid.
    Point operator()(Point offset) const { return origin + rotated(offset, angle); }
    /// The inverse: where a point of the section lies relative to the element's centroid.
    Point offsetOf(Point point) const { return rotated(point - origin, -angle); }
};

/// A corner of a contour, rounded by an arc that is tangent to both of its faces.
struct Corner {
    Point at;
    double radius = 0;
};

using Contour = std::vector<Corner>;

/// The arc that rounds a corner. That of a sharp corner has no radius, and its centre in the corner.
struct CornerArc {
    Point centre;
    double radius = 0;
    double start = 0; ///< radians from y towards z
    double sweep = 0;

    /// The point at this share of the sweep.
    Point at(double share) const { return centre + radius * direction(start + share * sweep); }
};

/// The arc of corner `index`. A radius that is too large for its faces shrinks.
CornerArc cornerArc(const Contour& contour, std::size_t index);

/// A rectangle about its centre, running from its corner at the smallest y and z towards +z, with every corner rounded.
Contour rectangle(double width, double height, double radius);

/// The contour of a profile about its centroid; for a tube the cavity's follows, running the other
/// way round. Empty for a kind that is not rolled.
std::vector<Contour> profileContours(const ProfileDims& dims);

/// A contour as a closed polygon, with `stepsPerArc` chords for each rounded corner.
Polygon flatten(const Contour& contour, int stepsPerArc);

/// Whether `point` lies on the steel of the placed profile: within its contour with the true arcs of its fillets and
/// rounded corners, outside a tube's cavity, or within `contactTolerance` of an edge. Never for a kind that is not
/// rolled.
bool liesOnProfile(const ProfileDims& dims, const Placement& placement, Point point);

/// The same for a plate whose width runs along its own y axis.
bool liesOnPlate(double width, double thickness, const Placement& placement, Point point);

} // namespace vx::compute
