// Fit ranges and shapes of holes. A profile's sides count from the top: 1 the upper flange, 2 the web (or
// left wall), 3 the lower flange, 4 the right wall; of an angle 1 is the leg along y.
#include "section/thinwall/holes.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

struct Range {
    double lower = 0;
    double upper = 0;

    bool holds(const ThinHole& hole) const {
        const double half = hole.size / 2.0;
        return hole.position + half - upper < contactTolerance && lower - (hole.position - half) < contactTolerance;
    }
};

Range centred(double length) {
    return {-length / 2, length / 2};
}

Range fitRange(const ProfileDims& d, int side) {
    switch (d.kind) {
    case ShapeKind::I:
        return centred(side == 2 ? d.h : d.b);
    case ShapeKind::Angle:
        return {0, side == 2 ? d.h : d.b};
    case ShapeKind::RectangularTube:
        return centred(side == 1 || side == 3 ? d.b : d.h);
    case ShapeKind::T:
        return side == 1 ? centred(d.b) : Range{0, d.h};
    default:
        return side == 2 ? centred(d.h) : Range{0, d.b};
    }
}

bool overlapAt(double distance, const ThinHole& first, const ThinHole& second) {
    return (double{first.size} + second.size) / 2 - std::abs(distance) >= contactTolerance;
}

Box boxAbout(Point centre, double width, double height) {
    const Point half{width / 2, height / 2};
    return {centre - half, centre + half};
}

/// Where position 0 of a flange lies from the left edge, and how thick the flange is at `position`.
struct FlangeCut {
    double origin = 0;
    double thickness = 0;
};

FlangeCut flangeCut(const ProfileDims& d, int side, double position) {
    switch (d.kind) {
    case ShapeKind::I:
    case ShapeKind::T:
        return {d.b / 2, d.t + (d.b / 4 - std::abs(position)) * d.flangeSlope};
    case ShapeKind::Channel:
        return {0, d.t + (d.r3 - std::abs(position)) * d.flangeSlope};
    case ShapeKind::RectangularTube:
        return {d.b / 2, d.t};
    case ShapeKind::Z:
        return {side == 1 ? 0 : d.width - d.b, d.t};
    default:
        return {0, d.t};
    }
}

Box flangeHole(const ProfileDims& d, const ThinHole& hole) {
    const FlangeCut cut = flangeCut(d, hole.sideCode, hole.position);
    const bool atTop = hole.sideCode == 1 && d.kind != ShapeKind::Angle;
    const double height = atTop ? d.h - cut.thickness / 2 : cut.thickness / 2;
    return boxAbout({cut.origin + hole.position, height}, hole.size, cut.thickness);
}

Box webHole(const ProfileDims& d, const ThinHole& hole) {
    const bool fromTop = d.kind == ShapeKind::Angle || d.kind == ShapeKind::T;
    const bool inMiddle = d.kind == ShapeKind::I || d.kind == ShapeKind::T || d.kind == ShapeKind::Z;
    const double y = inMiddle ? d.width / 2 : hole.sideCode == 4 ? d.b - d.s / 2 : d.s / 2;
    const double taper = d.kind == ShapeKind::T ? (d.h / 2 - std::abs(hole.position)) * d.webSlope : 0;
    return boxAbout({y, (fromTop ? d.h : d.h / 2) - hole.position}, d.s + taper, hole.size);
}

int sideCount(ShapeKind kind) {
    switch (kind) {
    case ShapeKind::Angle:
    case ShapeKind::T:
        return 2;
    case ShapeKind::I:
    case ShapeKind::Channel:
    case ShapeKind::Z:
        return 3;
    case ShapeKind::RectangularTube:
        return 4;
    default:
        return 0;
    }
}

/// The hole's outline about the element's centroid, before the element is turned.
Outline unplacedHole(const ThinElement& element, const ThinHole& hole) {
    if (!element.rolled)
        return cornersOf(boxAbout({hole.position, 0}, hole.size, element.plateThickness));
    const ProfileDims dims = Pr_help_profileDims(element.profile);
    if (isRoundTube(element))
        return Dun_wzlo_tubeHole(dims, hole);
    const std::optional<Box> rect = Dun_wzlo_holeRect(dims, hole);
    Outline outline = rect ? cornersOf(*rect) : Outline{};
    for (Point& point : outline)
        point = {point.y - dims.ys, dims.centroidHeight - point.z};
    return outline;
}

} // namespace

bool isRoundTube(const ThinElement& element) {
    return element.rolled && element.profile.kind() == ShapeKind::RoundTube;
}

double tubeHoleAngle(const ProfileDims& tube, double size) {
    return tube.b > tube.s ? 360 * size / (pi * (tube.b - tube.s)) : 360;
}

bool Dun_wtlo(const ProfileDims& dims, const ThinHole& hole) {
    return dims.kind != ShapeKind::RoundTube && !fitRange(dims, hole.sideCode).holds(hole);
}

bool holeLeavesPlate(double plateWidth, const ThinHole& hole) {
    return !centred(plateWidth).holds(hole);
}

bool Dun_sloc_holesOverlap(const ThinHole& first, const ThinHole& second) {
    return overlapAt(double{first.position} - second.position, first, second);
}

bool Dun_wloc_holesOverlap(const ProfileDims& dims, const ThinHole& first, const ThinHole& second) {
    if (dims.kind != ShapeKind::RoundTube)
        return first.sideCode == second.sideCode && Dun_sloc_holesOverlap(first, second);
    const double degrees = std::remainder(double{first.position} - second.position, 360);
    return overlapAt(degrees / 360 * pi * (dims.b - dims.s), first, second);
}

std::optional<Box> Dun_wzlo_holeRect(const ProfileDims& dims, const ThinHole& hole) {
    if (hole.sideCode < 1 || hole.sideCode > sideCount(dims.kind))
        return std::nullopt;
    return hole.sideCode % 2 == 1 ? flangeHole(dims, hole) : webHole(dims, hole);
}

Outline Dun_wzlo_tubeHole(const ProfileDims& tube, const ThinHole& hole) {
    constexpr int steps = 4; // chords of at most 4 degrees
    const double sweep = tubeHoleAngle(tube, hole.size);
    const auto at = [&](double radius, int step) {
        const double degrees = hole.position + sweep * (double(step) / steps - 0.5);
        return radius * direction(toRadians(degrees));
    };
    std::vector<Point> corners;
    for (int step = 0; step <= steps; ++step)
        corners.push_back(at(tube.b / 2, step));
    for (int step = steps; step >= 0; --step)
        corners.push_back(at(tube.b / 2 - tube.s, step));
    return closedOutline(std::move(corners));
}

Outline holeOutline(const ThinElement& element, const ThinHole& hole) {
    Outline outline = unplacedHole(element, hole);
    std::ranges::transform(outline, outline.begin(), element.placement());
    return outline;
}

} // namespace vx
