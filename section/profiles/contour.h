// The shapes of rolled profiles: one contour for each shape kind, from which the drawings and the
// outlines for the geometric tests are made. Coordinates are the section's: z points down.
#pragma once

#include "section/geometry/outline.h"
#include "section/profiles/profile.h"

#include <vector>

namespace vx {

/// The dimensions of a profile in metres, with the slopes as ratios.
struct ProfileDims {
    ShapeKind kind = ShapeKind::Plate;
    double ys = 0, zs = 0, b = 0, h = 0, s = 0, t = 0, r1 = 0, r2 = 0, r3 = 0; ///< as in `ProfileValues`
    double flangeSlope = 0, webSlope = 0;
    double width = 0;          ///< overall width: b, but both flanges of a Z
    double centroidHeight = 0; ///< centroid above the lower edge: zs, but h - zs for a T
};

/// Unpacks the dimensions from a profile's values.
ProfileDims Pr_help_profileDims(const ProfileValues& values, ShapeKind kind);
ProfileDims Pr_help_profileDims(const ChosenProfile& profile);

/// Where an element lies: turned about its centroid from +y towards +z, then moved to `origin`.
struct Placement {
    Point origin;
    double angle = 0; ///< radians

    /// The section coordinates of a point given relative to the element's centroid.
    Point operator()(Point offset) const { return origin + rotated(offset, angle); }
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

/// The contour of a profile about its centroid; for a tube the cavity's follows, running the other
/// way round. Empty for a kind that is not rolled.
std::vector<Contour> profileContours(const ProfileDims& dims);

/// A contour as a closed polygon, with `stepsPerArc` chords for each rounded corner.
Outline flatten(const Contour& contour, int stepsPerArc);

/// The closed polygon of a placed profile for the geometric tests. Sloped faces are exact and
/// fillets simplified; a tube is one keyhole polygon; straight edges carry their midpoints. A kind
/// that is not rolled yields the origin alone.
Outline Pr_koor_outline(const ProfileDims& dims, const Placement& placement);

/// The same for a plate whose width runs along its own y axis.
Outline Pr_koor_outline(double width, double thickness, const Placement& placement);

} // namespace vx
