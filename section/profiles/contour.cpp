// Contours and outlines of the seven shape kinds.
#include "section/profiles/contour.h"

#include "section/geometry/circle.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

Contour iContour(const ProfileDims& d) {
    const double tip = d.h / 2 - (d.t - d.flangeSlope * d.b / 4);
    const double root = d.h / 2 - (d.t + d.flangeSlope * (d.b / 4 - d.s / 2));
    const double toe = d.flangeSlope > 0 ? d.r2 : 0; // parallel flanges are rolled with sharp tips
    const double y = d.b / 2, z = d.h / 2, web = d.s / 2;
    return {{{-y, -z}}, {{-y, -tip}, toe}, {{-web, -root}, d.r1}, {{-web, root}, d.r1}, {{-y, tip}, toe}, {{-y, z}},
            {{y, z}},   {{y, tip}, toe},   {{web, root}, d.r1},   {{web, -root}, d.r1}, {{y, -tip}, toe}, {{y, -z}}};
}

Contour channelContour(const ProfileDims& d) {
    const double tip = d.h / 2 - (d.t - d.flangeSlope * d.r3);
    const double root = d.h / 2 - (d.t + d.flangeSlope * (d.b - d.r3 - d.s));
    const double back = -d.ys, web = back + d.s, front = back + d.b, z = d.h / 2;
    return {{{back, -z}},        {{back, z}},          {{front, z}},          {{front, tip}, d.r2},
            {{web, root}, d.r1}, {{web, -root}, d.r1}, {{front, -tip}, d.r2}, {{front, -z}}};
}

Contour angleContour(const ProfileDims& d) {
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
    const double flangeGain = d.flangeSlope * (quarter - d.webSlope * half) / (1 - d.flangeSlope * d.webSlope);
    const double rootY = d.s / 2 + d.webSlope * (half - flangeGain);
    const double top = -d.zs, root = top + d.t + flangeGain, tip = top + d.t - d.flangeSlope * d.b / 4;
    const double footY = d.s / 2 - d.webSlope * d.h / 2, foot = top + d.h, y = d.b / 2;
    const double toe = d.flangeSlope > 0 ? d.r2 : 0;
    return {{{-y, top}},           {{-y, tip}, toe},      {{-rootY, root}, d.r1}, {{-footY, foot}, d.r3},
            {{footY, foot}, d.r3}, {{rootY, root}, d.r1}, {{y, tip}, toe},        {{y, top}}};
}

Contour zContour(const ProfileDims& d) {
    const double y = d.ys, z = d.h / 2, inner = z - d.t, web = d.s / 2;
    return {{{-y, -z}}, {{-y, -inner}, d.r2}, {{-web, -inner}, d.r1}, {{-web, z}},
            {{y, z}},   {{y, inner}, d.r2},   {{web, inner}, d.r1},   {{web, -z}}};
}

Contour rectangle(double width, double height, double radius) {
    const double y = width / 2, z = height / 2;
    return {{{-y, -z}, radius}, {{-y, z}, radius}, {{y, z}, radius}, {{y, -z}, radius}};
}

/// A rectangle that starts at the same corner and runs the other way round.
Contour cavity(double width, double height, double radius) {
    Contour contour = rectangle(width, height, radius);
    std::swap(contour[1], contour[3]);
    return contour;
}

Outline sharpCorners(const Contour& contour) {
    Outline points;
    for (const Corner& corner : contour)
        points.push_back(corner.at);
    return closedOutline(std::move(points));
}

/// An I profile with each root fillet replaced by a chamfer of its radius.
Outline chamferedI(const ProfileDims& dims) {
    Outline points = sharpCorners(iContour(dims));
    for (const int index : {9, 8, 3, 2}) { // the roots, from the back so that the indices hold
        const Point root = points[index];
        const Point onFlange{root.y + std::copysign(dims.r1, root.y), root.z};
        const Point onWeb{root.y, root.z - std::copysign(dims.r1, root.z)};
        const bool comesFromFlange = index % 2 == 0;
        points[index] = comesFromFlange ? onWeb : onFlange;
        points.insert(points.begin() + index, comesFromFlange ? onFlange : onWeb);
    }
    return points;
}

/// The outer ring, then the inner one, joined by a slit of no width.
Outline keyhole(Outline outer, const Outline& inner) {
    outer.insert(outer.end(), inner.begin(), inner.end());
    return closedOutline(std::move(outer));
}

Outline roundTubeOutline(const ProfileDims& dims, Point centre) {
    Outline bore = circleOutline(centre, dims.b - 2 * dims.s);
    std::ranges::reverse(bore);
    return keyhole(circleOutline(centre, dims.b), bore);
}

Outline placedWithMidpoints(Outline points, const Placement& placement) {
    std::ranges::transform(points, points.begin(), placement);
    return Pr_koor_midpoints(points);
}

} // namespace

ProfileDims Pr_help_profileDims(const ProfileValues& v, ShapeKind kind) {
    ProfileDims dims{kind, v.ys, v.zs, v.b, v.h, v.s, v.t, v.r1, v.r2, v.r3, v.flangeSlope / 100.0, v.webSlope / 100.0,
                     v.b,  v.zs};
    if (kind == ShapeKind::T)
        dims.centroidHeight = dims.h - dims.zs;
    if (kind == ShapeKind::Z) {
        dims.ys = dims.b - dims.s / 2;
        dims.width = 2 * dims.ys;
    }
    return dims;
}

ProfileDims Pr_help_profileDims(const ChosenProfile& profile) {
    return Pr_help_profileDims(profile.values, profile.kind());
}

std::vector<Contour> profileContours(const ProfileDims& d) {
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
    const Corner& corner = contour.at(index);
    const Point in = corner.at - contour[(index + count - 1) % count].at;
    const Point out = contour[(index + 1) % count].at - corner.at;
    const double turn = std::atan2(cross(in, out), dot(in, out));
    const double tangentPerRadius = std::tan(std::abs(turn) / 2);
    const double tangent = std::min({corner.radius * tangentPerRadius, length(in), length(out)});
    if (!(tangent > 0))
        return {corner.at};
    const double radius = tangent / tangentPerRadius;
    const double start = std::atan2(in.z, in.y) - std::copysign(pi / 2, turn);
    return {corner.at - in * (tangent / length(in)) - radius * direction(start), radius, start, turn};
}

Outline flatten(const Contour& contour, int stepsPerArc) {
    Outline points;
    for (std::size_t index = 0; index < contour.size(); ++index) {
        const CornerArc arc = cornerArc(contour, index);
        for (int step = 0; step <= (arc.radius > 0 ? stepsPerArc : 0); ++step)
            points.push_back(arc.at(static_cast<double>(step) / stepsPerArc));
    }
    return closedOutline(std::move(points));
}

Outline Pr_koor_outline(const ProfileDims& dims, const Placement& placement) {
    constexpr int angleArcSteps = 4; // 22.5 degrees each
    const std::vector<Contour> contours = profileContours(dims);
    if (contours.empty())
        return {placement.origin};
    switch (dims.kind) {
    case ShapeKind::I:
        return placedWithMidpoints(chamferedI(dims), placement);
    case ShapeKind::Angle:
        return placedWithMidpoints(flatten(contours[0], angleArcSteps), placement);
    case ShapeKind::RoundTube:
        return roundTubeOutline(dims, placement.origin);
    case ShapeKind::RectangularTube:
        return placedWithMidpoints(keyhole(sharpCorners(contours[0]), sharpCorners(contours[1])), placement);
    default:
        return placedWithMidpoints(sharpCorners(contours[0]), placement);
    }
}

Outline Pr_koor_outline(double width, double thickness, const Placement& placement) {
    return placedWithMidpoints(sharpCorners(rectangle(width, thickness, 0)), placement);
}

} // namespace vx
