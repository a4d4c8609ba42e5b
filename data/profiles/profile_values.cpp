// The values of a rolled profile that its catalogue does not give.
#include "data/profiles/profile_values.h"

#include "companions/xsect/torsion.h"
#include "section/profiles/contour.h"

namespace vx {
namespace {

// Zero means "not given": a value from the catalogue stays, and a computed one only closes a gap.
// `completed` runs the steps in an order that matters, since later ones read what earlier ones
// filled: the contour gives area, moments and centroid distances, torsion builds on the moments,
// and warping needs area, moments and `ys`. Lengths are in metres throughout.
void fill(float& value, double computed) {
    if (value == 0)
        value = static_cast<float>(computed);
}

/// To a hundredth of a millimetre, which the computation text carries unchanged.
double roundedLength(double metres) {
    // For example 0.0123456 m becomes 1234.56, then 1235, then 0.01235 m.
    return std::round(metres * 1e5) / 1e5;
}

std::vector<xsect::Figure> figuresOf(const ProfileValues& values, ShapeKind kind, int stepsPerArc) {
    std::vector<xsect::Figure> figures;
    // The first contour is the outline and counts positive; those after it are holes and count
    // negative, so a tube's area is the outer less the inner one.
    for (const Contour& contour : profileContours(Pr_help_profileDims(values, kind)))
        figures.push_back({flatten(contour, stepsPerArc), 0, figures.empty() ? 1.0 : -1.0});
    return figures;
}

void fillFromContour(ProfileValues& v, ShapeKind kind) {
    constexpr int fineSteps = 64;
    const std::vector<xsect::Figure> figures = figuresOf(v, kind, fineSteps);
    // Moments about the origin serve only to find the centroid; the second pass takes them about
    // it.
    const Point centroid = xsect::momentsOf(figures, {}).centroid();
    const AreaMoments central = xsect::momentsOf(figures, centroid);
    const Box box = xsect::extentOf(figures.front());
    fill(v.area, central.area);
    fill(v.momentY, central.zz);
    fill(v.momentZ, central.yy);
    // The other shapes have an axis of symmetry, so their product moment is set to exactly 0 and
    // no rounding residue gets in.
    fill(v.productMoment, kind == ShapeKind::Angle || kind == ShapeKind::Z ? central.yz : 0);
    fill(v.ys, roundedLength(centroid.y - box.min.y));
    // Measured from the edge at `max.z`, but for a T section from the one at `min.z`;
    // `fillWarping` relies on this for its signs.
    fill(v.zs, roundedLength(kind == ShapeKind::T ? centroid.z - box.min.z : box.max.z - centroid.z));
    // The larger edge distance gives the smaller, governing modulus: with a height of 0.2 and `zs`
    // 0.05 the divisor is 0.15. It uses `v.zs` and not the centroid, so a catalogue's distance
    // takes precedence; hence `zs` must be filled before.
    fill(v.modulusY, v.momentY / std::max<double>(v.zs, box.height() - v.zs));
    fill(v.modulusZ, v.momentZ / std::max<double>(v.ys, box.width() - v.ys));
}

void fillTorsion(ProfileValues& v, ShapeKind kind) {
    constexpr int meshSteps = 8;
    if (kind == ShapeKind::RoundTube) {
        // For a circular section the torsion constant is the polar moment, the sum of both bending
        // moments, and the modulus divides it by the outer radius.
        fill(v.torsionConstant, v.momentY + v.momentZ);
        fill(v.torsionModulus, v.torsionConstant / (v.h / 2));
    }
    // `fill` would evaluate its argument even for a given value; the test spares the costly
    // computation.
    if (v.torsionConstant == 0)
        fill(v.torsionConstant, xsect::torsionConstant(xsect::boundaryOf(figuresOf(v, kind, meshSteps))));
    // Thin-walled closed section: twice the area within the wall centre lines times the thinnest
    // wall. With b 0.1, h 0.2 and walls of 0.01 this is 2 * 0.09 * 0.19 * 0.01 = 3.42e-4. Open
    // shapes divide by the thickest wall instead.
    fill(v.torsionModulus, kind == ShapeKind::RectangularTube ? 2 * (v.b - v.s) * (v.h - v.t) * std::min(v.s, v.t)
                                                              : v.torsionConstant / std::max(v.s, v.t));
}

/// The areas of the walls that run along the force; of a round tube, half its area.
void fillShearAreas(ProfileValues& v, ShapeKind kind) {
    const bool oneFlange = kind == ShapeKind::Angle || kind == ShapeKind::T;
    const bool isTube = kind == ShapeKind::RectangularTube;
    if (kind == ShapeKind::RoundTube)
        v.shearAreaY = v.shearAreaZ = v.area / 2;
    fill(v.shearAreaY, (oneFlange ? 1 : 2) * (isTube ? v.b - v.s : v.b) * v.t);
    fill(v.shearAreaZ, (isTube ? 2 : 1) * (oneFlange ? v.h - v.t / 2 : v.h - v.t) * v.s);
}

/// Shear centre and warping constant by centre-line theory. Angles, T sections and tubes hardly warp.
void fillWarping(ProfileValues& v, ShapeKind kind) {
    // Centre-line dimensions: between the flanges, from the web to a flange tip, and from the web
    // to the centroid.
    const double web = v.h - v.t;
    const double flange = v.b - v.s / 2;
    const double fromWeb = v.ys - v.s / 2;
    const double flangeArea = flange * v.t;
    switch (kind) {
    case ShapeKind::I:
        fill(v.warpingConstant, v.momentZ * web * web / 4);
        break;
    case ShapeKind::Channel: {
        // `fromWeb * share` is the distance from the web to the shear centre on its far side. Seen
        // from the centroid, `fromWeb` is added and the sum counts negative.
        const double share = v.area * web * web / (4 * v.momentY);
        fill(v.shearCentreY, -roundedLength(fromWeb * (1 + share)));
        fill(v.warpingConstant, web * web / 4 * (v.momentZ + v.area * fromWeb * fromWeb * (1 - share)));
        break;
    }
    // The shear centre lies where the centre lines of the two legs cross. The T below has the
    // opposite sign in z because its `zs` is measured from the other edge.
    case ShapeKind::Angle:
        fill(v.shearCentreY, -fromWeb);
        fill(v.shearCentreZ, v.zs - v.t / 2);
        break;
    case ShapeKind::T:
        fill(v.shearCentreZ, v.t / 2 - v.zs);
        break;
    case ShapeKind::Z:
        fill(v.warpingConstant,
             flangeArea * std::pow(flange * web, 2) / 12 * (flangeArea + 2 * web * v.s) / (2 * flangeArea + web * v.s));
        break;
    default:
        break;
    }
}

} // namespace

ProfileValues completed(ProfileValues given, ShapeKind kind) {
    // Symmetry fixes these distances without the contour, and filling them first keeps the
    // contour's rounded values out. A Z section is 2b - s wide overall, so half of that is b -
    // s/2: 0.055 for b 0.06 and s 0.01.
    if (kind != ShapeKind::Channel && kind != ShapeKind::Angle)
        fill(given.ys, kind == ShapeKind::Z ? given.b - given.s / 2 : given.b / 2);
    if (kind != ShapeKind::Angle && kind != ShapeKind::T)
        fill(given.zs, given.h / 2);
    fillFromContour(given, kind);
    fillTorsion(given, kind);
    fillShearAreas(given, kind);
    fillWarping(given, kind);
    return given;
}

} // namespace vx
