// The outlines of the seven shape kinds for the geometric tests.
#include "section/profiles/contour.h"

#include "section/geometry/circle.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

using compute::rectangle;

// Uses only the corner points; arcs stored with the corners are ignored, so rounded corners come
// out sharp.
Outline sharpCorners(const Contour& contour) {
    Outline points;
    for (const Corner& corner : contour)
        points.push_back(corner.at);
    return closedOutline(std::move(points));
}

/// An I profile with each root fillet replaced by a chamfer of its radius.
Outline chamferedI(const ProfileDims& dims) {
    Outline points = sharpCorners(profileContours(dims).front());
    for (const int index : {9, 8, 3, 2}) { // the roots, from the back so that the indices hold
        const Point root = points[index];
        // The signs of the root's coordinates tell the directions, which relies on the profile
        // lying around its own origin. With r1 = 2, a root at (3, -40) gives (5, -40) on the
        // flange, away from the web, and (3, -38) on the web, towards mid-height.
        const Point onFlange{root.y + std::copysign(dims.r1, root.y), root.z};
        const Point onWeb{root.y, root.z - std::copysign(dims.r1, root.z)};
        const bool comesFromFlange = index % 2 == 0;
        // Two points replace the root in the order in which the outline passes them. The later one
        // overwrites the root, then the earlier one is inserted before it. Swapping them would
        // fold the outline back on itself.
        points[index] = comesFromFlange ? onWeb : onFlange;
        points.insert(points.begin() + index, comesFromFlange ? onFlange : onWeb);
    }
    return points;
}

/// The outer ring, then the inner one, joined by a slit of no width.
Outline keyhole(Outline outer, const Outline& inner) {
    // Both rings arrive closed, so the path goes round the outer one, crosses to the inner one,
    // goes round that and returns to the start. The slit is thus passed once in each direction.
    outer.insert(outer.end(), inner.begin(), inner.end());
    return closedOutline(std::move(outer));
}

Outline roundTubeOutline(const ProfileDims& dims, Point centre) {
    Outline bore = circleOutline(centre, dims.b - 2 * dims.s);
    // The bore has to run against the outer circle: in a winding count the two then cancel to 0
    // within the bore, so a point there counts as outside. With the same sense they would add up
    // and the hole would count as material.
    std::ranges::reverse(bore);
    return keyhole(circleOutline(centre, dims.b), bore);
}

Outline placedWithMidpoints(Outline points, const Placement& placement) {
    std::ranges::transform(points, points.begin(), placement);
    return Pr_koor_midpoints(points);
}

} // namespace

ProfileDims Pr_help_profileDims(const ProfileValues& v, ShapeKind kind) {
    return compute::profileDims(kind, {v.ys, v.zs, v.b, v.h, v.s, v.t, v.r1, v.r2, v.r3, v.flangeSlope, v.webSlope});
}

ProfileDims Pr_help_profileDims(const ChosenProfile& profile) {
    return Pr_help_profileDims(profile.values, profile.kind());
}

Outline Pr_koor_outline(const ProfileDims& dims, const Placement& placement) {
    constexpr int angleArcSteps = 4; // 22.5 degrees each
    const std::vector<Contour> contours = profileContours(dims);
    // Also keeps contours[0] below from reading an empty vector.
    if (contours.empty())
        return {placement.origin};
    switch (dims.kind) {
    case ShapeKind::I:
        return placedWithMidpoints(chamferedI(dims), placement);
    case ShapeKind::Angle:
        return placedWithMidpoints(flatten(contours[0], angleArcSteps), placement);
    case ShapeKind::RoundTube:
        // A circle looks the same however it is turned, so only the origin of the placement
        // matters. No midpoints are added here.
        return roundTubeOutline(dims, placement.origin);
    case ShapeKind::RectangularTube:
        // Both rings keep the sense of rotation that profileContours gives them; nothing is
        // reversed here.
        return placedWithMidpoints(keyhole(sharpCorners(contours[0]), sharpCorners(contours[1])), placement);
    default:
        return placedWithMidpoints(sharpCorners(contours[0]), placement);
    }
}

Outline Pr_koor_outline(double width, double thickness, const Placement& placement) {
    return placedWithMidpoints(sharpCorners(rectangle(width, thickness, 0)), placement);
}

} // namespace vx
