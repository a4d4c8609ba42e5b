// Holes in plates and profiles, as negative pieces of the model.
#include "kernel/faults.h"
#include "kernel/parts.h"
#include "kernel/profile_outlines.h"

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

void addCutout(Model& holes, const Part& part, std::size_t partIndex, std::size_t index) {
    const partCutout& cutout = part.cutouts[index];
    const Point origin{part.y, part.z};
    const auto addRectangle = [&](const Seat& seat, double angle) {
        const Point centre = OwnAxes(origin, part.angle).placed(seat.centre);
        holes.add(rectangle(cutout.length, -seat.thickness), {centre, part.angle + angle}, partIndex);
    };
    if (part.family() == ProfileFamily::Plate) {
        require(cutout.length > 0, Fault::CutoutUndefined, index);
        require(2 * std::abs(cutout.position) <= part.b - cutout.length + tolerance, Fault::CutoutBeyondEdge, index);
        addRectangle({{cutout.position, 0}, part.t}, 0);
        return;
    }
    require(cutout.code >= 1 && cutout.code <= 4, Fault::CutoutCode, index);
    require(cutout.length > 0, Fault::ProfileCutoutLength, index);
    if (part.family() == ProfileFamily::CircularHollow) {
        const double phi = 2 * cutout.length / part.b;
        require(phi <= 2 * pi + tolerance, Fault::ProfileCutAway, partIndex);
        holes.add(ringSector(part.b / 2, part.b / 2 - part.t, phi), {origin, part.angle + cutout.position}, partIndex);
    } else if (liesInWeb(cutout)) {
        addRectangle(webSeat(part, cutout), 90);
    } else {
        addRectangle(flangeSeat(part, cutout), 0);
    }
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

} // namespace vx::kernel
