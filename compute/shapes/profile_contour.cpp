// Contours of the seven shape kinds, and the test of a point against them.
#include "compute/shapes/profile_contour.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx::compute {
namespace {

Contour iContour(const ProfileDims& d) {
    // The flange is t thick at b/4 from the axis, thinner at its edge and thicker at the web. With
    // b = 0.1, s = 0.006, t = 0.01 and a slope of 0.14 it is 0.0065 thick at the edge and 0.01308
    // at the web face.
    const double tip = d.h / 2 - (d.t - d.flangeSlope * d.b / 4);
    const double root = d.h / 2 - (d.t + d.flangeSlope * (d.b / 4 - d.s / 2));
    const double toe = d.flangeSlope > 0 ? d.r2 : 0; // parallel flanges are rolled with sharp tips
    const double y = d.b / 2, z = d.h / 2, web = d.s / 2;
    return {{{-y, -z}}, {{-y, -tip}, toe}, {{-web, -root}, d.r1}, {{-web, root}, d.r1}, {{-y, tip}, toe}, {{-y, z}},
            {{y, z}},   {{y, tip}, toe},   {{web, root}, d.r1},   {{web, -root}, d.r1}, {{y, -tip}, toe}, {{y, -z}}};
}

Contour channelContour(const ProfileDims& d) {
    // Here `r3` is no radius but the distance from the flange's edge at which the flange is t
    // thick. The thickness falls from there to the edge and grows over the remaining b - r3 - s to
    // the web face.
    const double tip = d.h / 2 - (d.t - d.flangeSlope * d.r3);
    const double root = d.h / 2 - (d.t + d.flangeSlope * (d.b - d.r3 - d.s));
    const double back = -d.ys, web = back + d.s, front = back + d.b, z = d.h / 2;
    return {{{back, -z}},        {{back, z}},          {{front, z}},          {{front, tip}, d.r2},
            {{web, root}, d.r1}, {{web, -root}, d.r1}, {{front, -tip}, d.r2}, {{front, -z}}};
}

Contour angleContour(const ProfileDims& d) {
    // z points down, so the lower edge lies at +zs and the upper one at zs - h. The corner where
    // the legs' outer faces meet stays sharp.
    const double left = -d.ys, right = left + d.b, bottom = d.zs, top = bottom - d.h;
    return {{{left, top}},
            {{left, bottom}},
            {{right, bottom}},
            {{right, bottom - d.t}, d.r2},
            {{left + d.s, bottom - d.t}, d.r1},
            {{left + d.s, top}, d.r2}};
}

Contour tContour(const ProfileDims& d) {
    // The flange is t thick at b/4 and the web s thick at h/2; the root is where their faces meet.
    const double quarter = d.b / 4 - d.s / 2, half = d.h / 2 - d.t;
    // What the flange gains over t up to the root. Gain and root depend on each other: gain =
    // flangeSlope * (b/4 - rootY), and rootY = s/2 + webSlope * (half - gain). Solved for the
    // gain, this gives the divisor. With b = h = 0.1, s = t = 0.011 and both slopes 0.02 the gain
    // is about 0.00037 and rootY about 0.00627.
    const double flangeGain = d.flangeSlope * (quarter - d.webSlope * half) / (1 - d.flangeSlope * d.webSlope);
    const double rootY = d.s / 2 + d.webSlope * (half - flangeGain);
    // For a T, `zs` is measured from the flange's outer face, which is why `profileDims` derives
    // `centroidHeight` as h - zs.
    const double top = -d.zs, root = top + d.t + flangeGain, tip = top + d.t - d.flangeSlope * d.b / 4;
    const double footY = d.s / 2 - d.webSlope * d.h / 2, foot = top + d.h, y = d.b / 2;
    const double toe = d.flangeSlope > 0 ? d.r2 : 0;
    return {{{-y, top}},           {{-y, tip}, toe},      {{-rootY, root}, d.r1}, {{-footY, foot}, d.r3},
            {{footY, foot}, d.r3}, {{rootY, root}, d.r1}, {{y, tip}, toe},        {{y, top}}};
}

Contour zContour(const ProfileDims& d) {
    // Relies on the `ys` that `profileDims` sets, b - s/2: from -y to the far web face at +s/2
    // each flange is then b wide. The second four corners are the first four turned by half a
    // turn.
    const double y = d.ys, z = d.h / 2, inner = z - d.t, web = d.s / 2;
    return {{{-y, -z}}, {{-y, -inner}, d.r2}, {{-web, -inner}, d.r1}, {{-web, z}},
            {{y, z}},   {{y, inner}, d.r2},   {{web, inner}, d.r1},   {{web, -z}}};
}

/// A rectangle that starts at the same corner and runs the other way round.
Contour cavity(double width, double height, double radius) {
    Contour contour = rectangle(width, height, radius);
    std::swap(contour[1], contour[3]);
    return contour;
}

/// How far `point` lies from the arc.
double distanceToArc(const CornerArc& arc, Point point) {
    const Point offset = point - arc.centre;
    // The remainder brings the angle from the arc's start into -pi to pi. Dividing by the signed
    // sweep gives a share from 0 to 1 on the arc for either direction of turn: with a sweep of
    // -pi/2, an angle of -pi/4 is 0.5.
    const double share = std::remainder(std::atan2(offset.z, offset.y) - arc.start, 2 * pi) / arc.sweep;
    if (share >= 0 && share <= 1)
        return std::abs(length(offset) - arc.radius);
    return std::min(distance(arc.at(0), point), distance(arc.at(1), point));
}

/// How far `point` lies from the contour's faces and arcs.
double distanceToContour(const Contour& contour, Point point) {
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t index = 0; index < contour.size(); ++index) {
        const CornerArc arc = cornerArc(contour, index);
        const CornerArc next = cornerArc(contour, (index + 1) % contour.size());
        // A face runs from the end of one corner's arc to the start of the next one's. A sharp
        // corner gives the corner itself for both, and the modulo closes the contour.
        least = std::min(least, distanceToSegment(arc.at(1), next.at(0), point));
        if (arc.radius > 0)
            least = std::min(least, distanceToArc(arc, point));
    }
    return least;
}

/// Whether `point` lies between a rounded corner and its arc: what the rounding takes from a convex corner, or what a
/// fillet adds to a re-entrant one.
bool liesInRounding(const Contour& contour, std::size_t index, Point point) {
    const CornerArc arc = cornerArc(contour, index);
    if (!(arc.radius > 0))
        return false;
    // The kite spans the two tangent points, the corner and the centre. Its part beyond the radius
    // is the sliver between corner and arc.
    const Polygon kite{arc.at(0), contour[index].at, arc.at(1), arc.centre};
    return encloses(kite, point) && distance(point, arc.centre) > arc.radius;
}

/// Whether `point` lies within the contour with its arcs; on the contour either answer is possible.
bool liesWithin(const Contour& contour, Point point) {
    Polygon corners;
    for (const Corner& corner : contour)
        corners.push_back(corner.at);
    // The test starts with sharp corners and is then flipped for a point in a rounding: at a
    // convex corner that takes it out, at a fillet it brings it in.
    bool inside = encloses(corners, point);
    for (std::size_t index = 0; index < contour.size(); ++index)
        if (liesInRounding(contour, index, point))
            inside = !inside;
    return inside;
}

} // namespace

Contour rectangle(double width, double height, double radius) {
    const double y = width / 2, z = height / 2;
    return {{{-y, -z}, radius}, {{-y, z}, radius}, {{y, z}, radius}, {{y, -z}, radius}};
}

ProfileDims profileDims(ShapeKind kind, const ProfileMeasures& m) {
    // The values follow the order of the members in `ProfileDims`. A slope of 14 per cent becomes
    // 0.14.
    ProfileDims dims{kind, m.ys, m.zs, m.b, m.h, m.s, m.t, m.r1, m.r2, m.r3, m.flangeSlope / 100, m.webSlope / 100,
                     m.b,  m.zs};
    if (kind == ShapeKind::T)
        dims.centroidHeight = dims.h - dims.zs;
    if (kind == ShapeKind::Z) {
        // Replaces the measured `ys`: with b = 0.06 and s = 0.01 it becomes 0.055, and the width
        // 0.11.
        dims.ys = dims.b - dims.s / 2;
        dims.width = 2 * dims.ys;
    }
    return dims;
}

std::vector<Contour> profileContours(const ProfileDims& d) {
    // The outer contour comes first and a cavity second; `liesOnProfile` relies on these
    // positions.
    switch (d.kind) {
    case ShapeKind::I:
        return {iContour(d)};
    case ShapeKind::Channel:
        return {channelContour(d)};
    case ShapeKind::Angle:
        return {angleContour(d)};
    case ShapeKind::RoundTube: // a square whose corner arcs meet
        return {rectangle(d.b, d.b, d.b / 2), cavity(d.b - 2 * d.s, d.b - 2 * d.s, d.b / 2 - d.s)};
    case ShapeKind::RectangularTube:
        return {rectangle(d.b, d.h, d.r2), cavity(d.b - 2 * d.s, d.h - 2 * d.t, d.r1)};
    case ShapeKind::T:
        return {tContour(d)};
    case ShapeKind::Z:
        return {zContour(d)};
    default:
        return {};
    }
}

CornerArc cornerArc(const Contour& contour, std::size_t index) {
    const std::size_t count = contour.size();
    // `at` throws for an index out of range, and so for an empty contour, before the modulo below
    // could divide by zero.
    const Corner& corner = contour.at(index);
    const Point in = corner.at - contour[(index + count - 1) % count].at;
    const Point out = contour[(index + 1) % count].at - corner.at;
    const double turn = std::atan2(cross(in, out), dot(in, out));
    const double tangentPerRadius = std::tan(std::abs(turn) / 2);
    // The distance from the corner to where the arc touches its faces, cut to the shorter face. At
    // a right angle a radius of 0.02 on a face 0.01 long gives a tangent of 0.01, and so a radius
    // of 0.01.
    const double tangent = std::min({corner.radius * tangentPerRadius, length(in), length(out)});
    // Also catches faces that run straight on and faces without length, which would make the
    // divisions below fail.
    if (!(tangent > 0))
        return {corner.at};
    const double radius = tangent / tangentPerRadius;
    // The arc starts square to the incoming face, on the side away from the centre; the sign of
    // the turn tells which side that is.
    const double start = std::atan2(in.z, in.y) - std::copysign(pi / 2, turn);
    return {corner.at - in * (tangent / length(in)) - radius * direction(start), radius, start, turn};
}

Polygon flatten(const Contour& contour, int stepsPerArc) {
    Polygon points;
    for (std::size_t index = 0; index < contour.size(); ++index) {
        const CornerArc arc = cornerArc(contour, index);
        // Both ends of an arc are included, so it yields `stepsPerArc` + 1 points. A rectangle
        // with rounded corners and 8 steps gives 4 * 9 points and the repeated first one, 37 in
        // all. `stepsPerArc` must not be 0, as it is the divisor.
        for (int step = 0; step <= (arc.radius > 0 ? stepsPerArc : 0); ++step)
            points.push_back(arc.at(static_cast<double>(step) / stepsPerArc));
    }
    if (!points.empty())
        points.push_back(points.front());
    return points;
}

bool liesOnProfile(const ProfileDims& dims, const Placement& placement, Point point) {
    const std::vector<Contour> contours = profileContours(dims);
    if (contours.empty())
        return false;
    const Point offset = placement.offsetOf(point);
    // Edges are tested first, including the cavity's, because `liesWithin` may answer either way
    // on a contour.
    if (std::ranges::any_of(contours,
                            [&](const Contour& c) { return distanceToContour(c, offset) <= contactTolerance; }))
        return true;
    return liesWithin(contours.front(), offset) && !(contours.size() > 1 && liesWithin(contours[1], offset));
}

bool liesOnPlate(double width, double thickness, const Placement& placement, Point point) {
    const Point offset = placement.offsetOf(point);
    return std::abs(offset.y) <= width / 2 + contactTolerance && std::abs(offset.z) <= thickness / 2 + contactTolerance;
}

} // namespace vx::compute
