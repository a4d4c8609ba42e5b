// Holes in plates and profiles, as negative pieces of the model.
#include "kernel/faults.h"
#include "kernel/parts.h"
#include "kernel/profile_outlines.h"

#include <algorithm>
#include <cmath>

namespace vx::kernel {
namespace {

/// The thickness at `distance` from the thick end of a member that tapers by `slope` per cent and is
/// `nominalThickness` thick at `nominalDistance` from its free end.
double taperedThickness(double memberLength, double nominalThickness, double slope, double nominalDistance,
                        double distance) {
    constexpr int beyondFreeEnd = 2;
    constexpr int beforeThickEnd = 3;
    require(distance <= memberLength, Fault::CutoutUndefined, beyondFreeEnd);
    require(distance >= 0, Fault::CutoutUndefined, beforeThickEnd);
    const double thickness = nominalThickness + (memberLength - nominalDistance - distance) * slope / 100;
    require(thickness >= 0, Fault::CutoutUndefined);
    return thickness;
}

/// Where a hole passes through a profile, in the profile's own axes.
struct Seat {
    Point centre;
    double thickness;
};

Seat webSeat(const Part& p, const partCutout& cutout) {
    const double at = cutout.position;
    switch (p.family()) {
    case ProfileFamily::Channel:
        return {{p.s / 2 - p.ys, at}, p.s};
    case ProfileFamily::Angle: // from the leg's free end
        return {{p.s / 2 - p.ys, at - p.h + p.zs}, p.s};
    case ProfileFamily::RectangularHollow:
        return {{(cutout.code == 2 ? -1 : 1) * (p.ys - p.s / 2), at}, p.s};
    case ProfileFamily::T: // from the flange's outer face
        return {{0, at - p.zs}, 2 * taperedThickness(p.h, p.s / 2, p.webSlope, p.h / 2, at)};
    default:
        return {{0, at}, p.s};
    }
}

Seat flangeSeat(const Part& p, const partCutout& cutout) {
    const double at = cutout.position;
    const double side = cutout.code == 1 ? 1 : -1;
    const auto against = [&p](double face, double y, double thickness) {
        return Seat{{y, face * (p.zs - thickness / 2)}, thickness};
    };
    switch (p.family()) {
    case ProfileFamily::I:
    case ProfileFamily::T:
        return against(p.family() == ProfileFamily::T ? -1 : side, at,
                       taperedThickness(p.b / 2, p.t, p.flangeSlope, p.b / 4, std::abs(at)));
    case ProfileFamily::Channel: // from the web's back
        return against(
            side, at - p.ys,
            taperedThickness(p.b, p.t, p.flangeSlope, channelNominalDistance(p), cutout.code == 1 ? at : std::abs(at)));
    case ProfileFamily::Angle: // from the heel
        return against(1, at - p.ys, p.t);
    case ProfileFamily::Z: // from the flange's end at the smaller y
        return against(side, at - (cutout.code == 1 ? p.s / 2 : p.ys), p.t);
    default:
        return against(side, at, p.t);
    }
}

/// The missing sector of a round tube's wall, opening by `phi` radians about the y axis.
Model ringSector(double outer, double inner, double phi) {
    const auto difference = [=](int power) { return std::pow(outer, power) - std::pow(inner, power); };
    const double area = phi / 2 * difference(2);
    const double centroid = 4 * std::sin(phi / 2) * difference(3) / (3 * phi * difference(2));
    Model piece;
    piece.elements = {{.centroid = {centroid, 0},
                       .angle = 90, // along the wall
                       .A = -area,
                       .Ay = -area,
                       .Iy = area * centroid * centroid - difference(4) * (phi + std::sin(phi)) / 8,
                       .Iz = -difference(4) * (phi - std::sin(phi)) / 8}};
    for (const double radius : {inner, outer})
        for (const double angle : {-phi / 2, phi / 2})
            piece.nodes.push_back({direction(angle) * radius});

    constexpr double chordDegrees = 10;
    const int nChords = std::max(1, static_cast<int>((toDegrees(phi) + tolerance) / chordDegrees));
    const auto polarAngle = [=](double chord) { return phi * (chord / nChords - 0.5); };
    const double wall = (inner + outer) / 2;
    for (int i = 0; i < nChords; ++i) {
        const double angle = 90 + toDegrees(polarAngle(i + 0.5));
        const CentrePlate chord{.angle = angle, .axis = unitVector(angle), .thickness = inner - outer};
        piece.plates.push_back(chord.between(direction(polarAngle(i)) * wall, direction(polarAngle(i + 1)) * wall));
    }
    return piece;
}

/// The rectangle that a hole takes out of a plate or a flat wall: its length runs along the axes' y.
struct CutoutRectangle {
    OwnAxes axes;
    double length;
    double thickness;
};

CutoutRectangle cutoutRectangle(const Part& part, const partCutout& cutout) {
    const auto placed = [&](const Seat& seat, double angle) {
        const Point centre = OwnAxes({part.y, part.z}, part.angle).placed(seat.centre);
        return CutoutRectangle{{centre, part.angle + angle}, cutout.length, seat.thickness};
    };
    if (part.family() == ProfileFamily::Plate)
        return placed({{cutout.position, 0}, part.t}, 0);
    return liesInWeb(cutout) ? placed(webSeat(part, cutout), 90) : placed(flangeSeat(part, cutout), 0);
}

/// The own axes of a round tube's missing sector, which opens about their y axis.
OwnAxes sectorAxes(const Part& tube, const partCutout& cutout) {
    return {{tube.y, tube.z}, tube.angle + cutout.position};
}

/// The angle in radians that a hole takes of a round tube.
double sectorAngle(const Part& tube, const partCutout& cutout) {
    return 2 * cutout.length / tube.b;
}

void addCutout(Model& holes, const Part& part, std::size_t partIndex, std::size_t index) {
    const partCutout& cutout = part.cutouts[index];
    if (part.family() == ProfileFamily::Plate) {
        require(cutout.length > 0, Fault::CutoutUndefined, index);
        require(2 * std::abs(cutout.position) <= part.b - cutout.length + tolerance, Fault::CutoutBeyondEdge, index);
    } else {
        require(cutout.code >= 1 && cutout.code <= 4, Fault::CutoutCode, index);
        require(cutout.length > 0, Fault::ProfileCutoutLength, index);
    }
    if (part.family() == ProfileFamily::CircularHollow) {
        const double phi = sectorAngle(part, cutout);
        require(phi <= 2 * pi + tolerance, Fault::ProfileCutAway, partIndex);
        holes.add(ringSector(part.b / 2, part.b / 2 - part.t, phi), sectorAxes(part, cutout), partIndex);
        return;
    }
    const CutoutRectangle hole = cutoutRectangle(part, cutout);
    holes.add(rectangle(hole.length, -hole.thickness), hole.axes, partIndex);
}

// How far beyond a hole's end the steel is looked for: a hole that ends within this of the steel's end reaches it.
constexpr double beyondEnd = 2 * contactTolerance;

/// The centre lines of the part's walls, in the section.
Plates wallsOf(const Part& part) {
    Model walls;
    walls.add(part.family() == ProfileFamily::Plate ? rectangle(part.b, part.t) : profileOutline(part, {}),
              {{part.y, part.z}, part.angle}, 0);
    return walls.plates;
}

bool liesOnWall(const CentrePlate& wall, Point point) {
    const Point offset = OwnAxes(wall.centre(), wall.angle).local(point);
    return std::abs(offset.y) <= std::abs(wall.width) / 2 + contactTolerance &&
           std::abs(offset.z) <= std::abs(wall.thickness) / 2 + contactTolerance;
}

/// The end of the hole on the side `side` (+1 or -1) of its middle, along its length or round the tube.
CutoutEnd holeEnd(const Part& part, const partCutout& cutout, double side) {
    if (part.family() == ProfileFamily::CircularHollow) {
        const OwnAxes axes = sectorAxes(part, cutout);
        const double angle = side * sectorAngle(part, cutout) / 2;
        return {axes.placed(direction(angle) * (part.b - part.t) / 2), axes.turned(normalOf(direction(angle)) * side)};
    }
    const CutoutRectangle hole = cutoutRectangle(part, cutout);
    return {hole.axes.placed({side * hole.length / 2, 0}), hole.axes.turned({side, 0})};
}

/// Where the hole cuts the wall `along` from its middle. A tapered flange or web is thicker towards its root, and
/// thinner towards its tip, than at the hole's middle, where the hole's own thickness is taken.
CutoutRectangle wallAcross(const Part& part, const partCutout& cutout, double along) {
    partCutout here = cutout;
    here.position += along;
    try {
        return cutoutRectangle(part, here);
    } catch (const CalcError&) { // at the very end of a tapered member, where rounding takes it beyond
        return cutoutRectangle(part, cutout);
    }
}

/// Whether `point` lies in the hole away from its ends, and anywhere across the wall, whose faces the hole takes
/// away too. Otherwise, `side` tells which of its ends the point lies on, if any: +1 or -1, and 0 for neither.
bool liesWithinCutout(const Part& part, const partCutout& cutout, Point point, double& side) {
    side = 0;
    double along = 0;
    double halfLength = 0;
    if (part.family() == ProfileFamily::CircularHollow) {
        const Point offset = sectorAxes(part, cutout).local(point);
        const double radius = length(offset);
        const double outer = part.b / 2;
        if (radius < outer - part.t - contactTolerance || radius > outer + contactTolerance)
            return false;
        along = std::atan2(offset.z, offset.y) * radius;
        halfLength = sectorAngle(part, cutout) / 2 * radius;
    } else {
        const CutoutRectangle hole = cutoutRectangle(part, cutout);
        along = hole.axes.local(point).y;
        halfLength = hole.length / 2;
        const CutoutRectangle wall = wallAcross(part, cutout, std::clamp(along, -halfLength, halfLength));
        const auto across = [point](const CutoutRectangle& piece) {
            return std::abs(piece.axes.local(point).z) <= piece.thickness / 2 + contactTolerance;
        };
        if (!across(hole) && !across(wall))
            return false;
    }
    if (std::abs(along) < halfLength - contactTolerance)
        return true;
    if (std::abs(along) <= halfLength + contactTolerance)
        side = along < 0 ? -1 : 1;
    return false;
}

/// Whether the part has steel just beyond the end of hole `index` on the side `side`: its walls go on there, and
/// no other hole takes them.
bool hasSteelBeyond(const Part& part, std::size_t index, double side) {
    const CutoutEnd end = holeEnd(part, part.cutouts[index], side);
    const Point beyond = end.at + end.outwards * beyondEnd;
    const Plates walls = wallsOf(part);
    if (std::ranges::none_of(walls, [beyond](const CentrePlate& wall) { return liesOnWall(wall, beyond); }))
        return false;
    for (std::size_t other = 0; other < part.cutouts.size(); ++other) {
        double onEnd = 0;
        if (other != index && liesWithinCutout(part, part.cutouts[other], beyond, onEnd))
            return false;
    }
    return true;
}

} // namespace

Model cutoutsModel(const SectionInput& input, const Model& parts) {
    Model holes;
    for (std::size_t partIndex = 0; partIndex < input.parts.size(); ++partIndex) {
        const Part& part = input.parts[partIndex];
        double cutArea = 0;
        for (std::size_t index = 0; index < part.cutouts.size(); ++index) {
            addCutout(holes, part, partIndex, index);
            cutArea += holes.elements.back().A;
        }
        require(parts.elements[partIndex].A + cutArea > 0,
                part.family() == ProfileFamily::Plate ? Fault::PlateCutAway : Fault::ProfileCutAway, partIndex);
    }
    return holes;
}

bool liesInCutout(const Part& part, Point point) {
    for (std::size_t index = 0; index < part.cutouts.size(); ++index) {
        double side = 0;
        if (liesWithinCutout(part, part.cutouts[index], point, side) ||
            (side != 0 && !hasSteelBeyond(part, index, side)))
            return true;
    }
    return false;
}

std::vector<CutoutEnd> cutoutEnds(const Part& part) {
    std::vector<CutoutEnd> ends;
    for (const partCutout& cutout : part.cutouts) {
        for (const double side : {-1.0, 1.0})
            ends.push_back(holeEnd(part, cutout, side));
    }
    return ends;
}

} // namespace vx::kernel
