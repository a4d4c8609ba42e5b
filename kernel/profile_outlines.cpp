// The geometry of the profile families. A rounded corner is three nodes: tangent point, centre, tangent point.
// Plates along one flange share its outer face, so their centre lines are offset from one another.
#include "kernel/profile_outlines.h"

namespace vx::kernel {
namespace {

/// The share of its square that a quarter circle fills; a fillet fills the rest.
constexpr double quarterCircle = pi / 4;
constexpr double filletShare = 1 - quarterCircle;

/// Factors for y and z that mirror a point.
constexpr Point flipY{-1, 1};
constexpr Point flipZ{1, -1};
constexpr Point flipBoth{-1, -1};

Point mirrored(Point point, Point flip) {
    return {point.y * flip.y, point.z * flip.z};
}

/// Adds `piece` as it is, or mirrored. Mirrored plates keep their angle and the order of their ends.
void addCopy(Model& outline, const Model& piece, Point flip = {1, 1}) {
    for (const OutlineNode& node : piece.nodes)
        outline.nodes.push_back({mirrored(node.centre, flip), node.semiAxes});
    for (CentrePlate plate : piece.plates) {
        plate.ends = {mirrored(plate.ends[0], flip), mirrored(plate.ends[1], flip)};
        outline.plates.push_back(plate);
    }
}

void addNodes(Model& outline, std::initializer_list<Point> points) {
    for (const Point point : points)
        outline.nodes.push_back({point});
}

/// The part as its plates see it.
thinPartValues plateDimensions(const Part& profile, Fineness fineness) {
    thinPartValues values = profile;
    if (!fineness.fillets)
        values.r1 = values.r2 = values.r3 = 0;
    return values;
}

/// A place along a tapered member, with the thickness there.
struct Station {
    double at, thickness;
};

/// Divides the member from `tip` to `root` into strips and adds `strip(from, to, thickness)` for each.
void addStrips(Plates& plates, Station tip, Station root, int nStrips, const auto& strip) {
    const double step = (root.at - tip.at) / nStrips;
    for (int i = 0; i < nStrips; ++i) {
        const double thickness = interpolateLinear(0, nStrips, tip.thickness, root.thickness, i + 0.5);
        plates.push_back(strip(tip.at + i * step, tip.at + (i + 1) * step, thickness));
    }
}

/// The flange of an I, a channel or a Z that lies against z = `zs` and points towards +y.
struct Flange {
    double tip;     ///< y of its free end
    double webFace; ///< y of the web face that it starts from
    double nominal; ///< distance from the tip at which its thickness is `t`
    double slope;   ///< of its inner face, as a ratio
};

/// The nodes of `flange` from its tip to the web, and its plates from the toe to the root fillet.
Model flangeOutline(const Part& profile, const Flange& flange, Fineness fineness) {
    const double zs = profile.zs;
    const double tangent = (1 - flange.slope / 2) / (1 + flange.slope / 2); // per unit of radius
    const Point face = direction(std::atan(flange.slope));
    const Point tipCorner{flange.tip, zs - profile.t + flange.nominal * flange.slope};
    const Point rootCorner{flange.webFace, tipCorner.z - (flange.tip - flange.webFace) * flange.slope};

    Model outline;
    const Point toe = tipCorner + Point{0, profile.r2 * tangent};
    const Point root = rootCorner - Point{0, profile.r1 * tangent};
    addNodes(outline, {{flange.tip, zs},
                       toe,
                       toe - Point{profile.r2, 0},
                       tipCorner - face * (profile.r2 * tangent),
                       rootCorner + face * (profile.r1 * tangent),
                       root + Point{profile.r1, 0},
                       root});

    const thinPartValues size = plateDimensions(profile, fineness);
    const auto plate = [zs](double from, double to, double thickness) {
        return plateAlongY(from, to, zs - thickness / 2, thickness);
    };
    const double toeThickness = size.r2 * (quarterCircle - tangent) + zs - tipCorner.z;
    outline.plates.push_back(plate(flange.tip, flange.tip - size.r2, toeThickness));
    addStrips(outline.plates, {flange.tip - size.r2, zs - tipCorner.z + size.r2 * tangent * face.z},
              {flange.webFace + size.r1, zs - rootCorner.z - size.r1 * tangent * face.z}, fineness.nStrips, plate);
    return outline;
}

/// `flange` with one more plate, which takes the root fillet and runs across the web to y = `backY`.
Model withRootPlate(Model flange, const thinPartValues& size, double backY) {
    const CentrePlate& lastStrip = flange.plates.back();
    const double thickness = lastStrip.thickness + size.r1 * filletShare;
    flange.plates.push_back(plateAlongY(lastStrip.ends[1].y, backY, size.zs - thickness / 2, thickness));
    return flange;
}

/// `flange` and the web at `y`, which reaches from the flange's root plate to its mirror image.
Model withWeb(Model flange, const thinPartValues& size, double y) {
    const double top = size.zs - flange.plates.back().thickness;
    flange.plates.push_back(plateAlongZ(top, -top, y, size.s));
    return flange;
}

Model outlineIProfile(const Part& p, Fineness fineness) {
    const thinPartValues size = plateDimensions(p, fineness);
    const Model half = flangeOutline(p, {p.ys, p.s / 2, p.b / 4, p.flangeSlope / 100}, fineness);
    const Model rooted = withRootPlate(half, size, -(p.s / 2 + size.r1));
    Model outline = withWeb(rooted, size, 0);
    addCopy(outline, half, flipY);
    addCopy(outline, rooted, flipZ);
    addCopy(outline, half, flipBoth);
    return outline;
}

/// A web whose back lies at y = `back`, with `flange` at one end and its image at the other.
Model webWithTwoFlanges(const Part& p, const Flange& flange, double back, Point flip, Fineness fineness) {
    const thinPartValues size = plateDimensions(p, fineness);
    Model rooted = withRootPlate(flangeOutline(p, flange, fineness), size, back);
    addNodes(rooted, {{back, p.zs}});
    Model outline = withWeb(rooted, size, back + p.s / 2);
    addCopy(outline, rooted, flip);
    return outline;
}

Model outlineChannel(const Part& p, Fineness fineness) {
    const Flange flange{p.b - p.ys, p.s - p.ys, channelNominalDistance(p), p.flangeSlope / 100};
    return webWithTwoFlanges(p, flange, -p.ys, flipZ, fineness);
}

Model outlineZProfile(const Part& p, Fineness fineness) {
    return webWithTwoFlanges(p, {p.b - p.s / 2, p.s / 2, 0, 0}, -p.s / 2, flipBoth, {1, fineness.fillets});
}

Model outlineAngle(const Part& p, Fineness fineness) {
    const Point heel{-p.ys, p.zs};
    const double tipY = heel.y + p.b;
    const double tipZ = heel.z - p.h;
    const Point inner = heel + Point{p.s, -p.t};
    Model outline;
    addNodes(outline, {heel,
                       {tipY, heel.z},
                       {tipY, inner.z + p.r2},
                       {tipY - p.r2, inner.z + p.r2},
                       {tipY - p.r2, inner.z},
                       {inner.y + p.r1, inner.z},
                       {inner.y + p.r1, inner.z - p.r1},
                       {inner.y, inner.z - p.r1},
                       {inner.y, tipZ + p.r2},
                       {inner.y - p.r2, tipZ + p.r2},
                       {inner.y - p.r2, tipZ},
                       {heel.y, tipZ}});

    const thinPartValues size = plateDimensions(p, fineness);
    const double cornerArea = p.s * p.t + size.r1 * size.r1 * filletShare;
    const double cornerHeight = std::sqrt(cornerArea * p.s / p.t);
    const double cornerWidth = cornerArea / cornerHeight;
    const Point corner = heel + Point{cornerWidth, -cornerHeight};
    // In the four upright positions the corner plate stands along the section's z axis.
    const bool cornerAlongY = p.angle == 90 || p.angle == 270 || p.angle == 135 || p.angle == 315;
    const double toeLoss = size.r2 * filletShare;
    outline.plates = {
        plateAlongY(tipY, tipY - size.r2, heel.z - (p.t - toeLoss) / 2, p.t - toeLoss),
        plateAlongY(tipY - size.r2, corner.y, heel.z - p.t / 2, p.t),
        cornerAlongY ? plateAlongY(corner.y, heel.y, heel.z - cornerHeight / 2, cornerHeight)
                     : plateAlongZ(heel.z, corner.z, heel.y + cornerWidth / 2, cornerWidth),
        plateAlongZ(corner.z, tipZ + size.r2, heel.y + p.s / 2, p.s),
        plateAlongZ(tipZ + size.r2, tipZ, heel.y + (p.s - toeLoss) / 2, p.s - toeLoss),
    };
    return outline;
}

Model outlineCircularHollow(const Part& p) {
    constexpr int nChords = 36;
    constexpr double step = 360.0 / nChords;
    const double radius = p.ys - p.s / 2;
    const auto onWall = [radius](double degrees) { return -normalOf(direction(toRadians(degrees))) * radius; };
    Model outline;
    outline.nodes = {{{}, {{{p.ys, 0}, {0, p.zs}}}}};
    for (int i = 0; i < nChords; ++i) {
        const double angle = i * step;
        outline.plates.push_back({{onWall(angle - step / 2), onWall(angle + step / 2)},
                                  angle,
                                  unitVector(angle),
                                  radius * toRadians(step),
                                  p.t});
    }
    return outline;
}

Model outlineRectangularHollow(const Part& p, Fineness fineness) {
    // The outer radii are twice the wall thicknesses, if the section has room for that.
    const Point radii{std::min(2 * p.s, p.ys), std::min(2 * p.t, p.zs)};
    const Point arcCentre = Point{p.ys, p.zs} - radii;
    const bool rounded = fineness.fillets && 2 * p.s <= p.ys && 2 * p.t <= p.zs;
    const Point start = rounded ? arcCentre : Point{p.ys - p.s, p.zs - p.t};
    const double ringSide = p.t * std::sqrt(3 * quarterCircle); // of the square as large as the quarter ring
    const Point size = rounded ? Point{ringSide, ringSide} : Point{p.s, p.t};

    Model corner;
    corner.nodes = {{arcCentre, {{{radii.y, 0}, {0, radii.z}}}}};
    corner.plates = {plateAlongY(start.y + size.y, start.y, start.z + size.z / 2, size.z)};
    Model top = corner;
    top.plates.push_back(plateAlongY(start.y, -start.y, p.zs - p.t / 2, p.t));
    addCopy(top, corner, flipY);

    Model outline = top;
    for (const double side : {1.0, -1.0})
        outline.plates.push_back(plateAlongZ(start.z, -start.z, side * (p.ys - p.s / 2), p.s));
    addCopy(outline, top, flipZ);
    return outline;
}

/// The three roundings of a T's right half, each named by its centre and its tangent points.
struct TeeRoundings {
    Point tipOnEnd, tipCentre, tipOnWeb;
    Point rootOnWeb, rootCentre, rootOnFlange;
    Point toeOnFlange, toeCentre, toeOnEnd;
};

TeeRoundings teeRoundings(const thinPartValues& p) {
    const double webAngle = std::atan(p.webSlope / 100);
    const double flangeAngle = std::atan(p.flangeSlope / 100);
    const auto tangentLength = [](double radius, double angle) { return radius * std::tan((pi / 2 - angle) / 2); };
    // A point of each sloped face, and its normal, which points out of the material.
    const Point onWeb{p.s / 2 - p.h / 2 * p.webSlope / 100, p.h - p.zs};
    const Point webNormal = direction(webAngle);
    const Point onFlange{p.ys, p.t - p.zs - p.b / 4 * p.flangeSlope / 100};
    const Point flangeNormal{std::sin(flangeAngle), std::cos(flangeAngle)};

    const Point tip = onWeb - Point{tangentLength(p.r3, webAngle), p.r3};
    const Point offWeb = onWeb + webNormal * p.r1;
    const Point offFlange = onFlange + flangeNormal * p.r1;
    const Point root =
        lineIntersection(offWeb, offWeb + normalOf(webNormal), offFlange, offFlange + normalOf(flangeNormal));
    const Point toe = onFlange - Point{p.r2, tangentLength(p.r2, flangeAngle)};
    return {{tip.y, onWeb.z},          tip,  tip + webNormal * p.r3,
            root - webNormal * p.r1,   root, root - flangeNormal * p.r1,
            toe + flangeNormal * p.r2, toe,  {p.ys, toe.z}};
}

Model outlineTProfile(const Part& p, Fineness fineness) {
    const TeeRoundings drawn = teeRoundings(p);
    Model half;
    addNodes(half, {drawn.tipOnEnd,
                    drawn.tipCentre,
                    drawn.tipOnWeb,
                    drawn.rootOnWeb,
                    drawn.rootCentre,
                    drawn.rootOnFlange,
                    drawn.toeOnFlange,
                    drawn.toeCentre,
                    drawn.toeOnEnd,
                    {p.ys, -p.zs}});

    const thinPartValues size = plateDimensions(p, fineness);
    const TeeRoundings at = teeRoundings(size);
    const auto flangePlate = [&p](double from, double to, double thickness) {
        return plateAlongY(from, to, thickness / 2 - p.zs, thickness);
    };
    const Station root{at.rootOnWeb.y + size.r1, at.rootOnFlange.z + p.zs};
    half.plates.push_back(flangePlate(p.ys, at.toeCentre.y, size.r2 * quarterCircle + at.toeCentre.z + p.zs));
    addStrips(half.plates, {at.toeCentre.y, at.toeOnFlange.z + p.zs}, root, fineness.nStrips, flangePlate);
    half.plates.push_back(flangePlate(root.at, at.rootOnWeb.y, root.thickness + size.r1 * filletShare));

    Model outline = half;
    outline.plates.push_back(flangePlate(at.rootOnWeb.y, -at.rootOnWeb.y, at.rootOnWeb.z + p.zs));
    addCopy(outline, half, flipY);
    const auto webPlate = [](double from, double to, double thickness) { return plateAlongZ(from, to, 0, thickness); };
    outline.plates.push_back(webPlate(at.tipOnEnd.z, at.tipCentre.z, 2 * (at.tipCentre.y + size.r3 * quarterCircle)));
    addStrips(outline.plates, {at.tipCentre.z, 2 * at.tipOnWeb.y}, {at.rootOnWeb.z, 2 * at.rootOnWeb.y},
              fineness.nStrips, webPlate);
    return outline;
}

} // namespace

Model profileOutline(const Part& profile, Fineness fineness) {
    switch (profile.family()) {
    case ProfileFamily::I:
        return outlineIProfile(profile, fineness);
    case ProfileFamily::Channel:
        return outlineChannel(profile, fineness);
    case ProfileFamily::Angle:
        return outlineAngle(profile, fineness);
    case ProfileFamily::CircularHollow:
        return outlineCircularHollow(profile);
    case ProfileFamily::RectangularHollow:
        return outlineRectangularHollow(profile, fineness);
    case ProfileFamily::T:
        return outlineTProfile(profile, fineness);
    case ProfileFamily::Z:
        return outlineZProfile(profile, fineness);
    case ProfileFamily::Plate:
        break;
    }
    return {};
}

double channelNominalDistance(const Part& channel) {
    constexpr double largestSmallChannel = 0.3; // the standard measures deeper channels from the web's inner face
    return (channel.h > largestSmallChannel ? channel.b - channel.s : channel.b) / 2;
}

} // namespace vx::kernel
