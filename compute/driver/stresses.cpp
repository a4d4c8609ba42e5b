// Normal, shear and comparison stresses.
#include "compute/driver/stresses.h"

#include "kernel/plane_geometry.h"

namespace vx::compute {
namespace {

using kernel::tolerance;

/// A share of stress whose section value is 0, because it was not computed or does not exist, is 0 too.
double quotient(double dividend, double divisor) {
    // Only an exact 0 is caught; a tiny divisor still divides.
    return divisor != 0 ? dividend / divisor : 0;
}

/// What bending needs of a section.
struct Inertia {
    // Both callers fill this by position, so the order of the members must not change.
    double A, Iy, Iz, Iyz;

    double determinant() const { return Iy * Iz - Iyz * Iyz; }
};

/// The normal stresses at `lever` from the centroid; `sigmaB` is already there.
void addNormalStresses(PointStresses& s, const Inertia& i, const loadCase& load, Point lever, double weight) {
    s.sigmaN = weight * quotient(load.N, i.A);
    // Bending about axes that need not be principal. Without `Iyz` it comes down to My·z/Iy: Iy =
    // 200, Iz = 50, My = 1000 and z = 10 give 500·1000/10000 = 50.
    s.sigmaMy = weight * quotient((lever.z * i.Iz - lever.y * i.Iyz) * load.My, i.determinant());
    s.sigmaMz = weight * quotient((lever.y * i.Iy - lever.z * i.Iyz) * load.Mz, i.determinant());
    s.sigma = s.sigmaB + s.sigmaMy + s.sigmaMz + s.sigmaN;
    // Stands for points without shear; the others overwrite it with the comparison stress.
    s.sigmaV = std::abs(s.sigma);
}

// Points of the user and on outlines get normal stresses only. For solid sections, static moments
// are computed for just these two states.
bool carriesShear(PointState state) {
    return state == PointState::Inner || state == PointState::Cut;
}

double comparisonStress(const PointStresses& s) {
    return std::sqrt(s.sigma * s.sigma + 3 * s.tau * s.tau);
}

/// St-Venant shear grows from nothing on the centre line to opposite values on the two faces. This is the signed
/// thickness that gives it as Mxp·t/It.
double twistedThickness(const PlacedPoint& point, const resultPlate& plate) {
    // The ends are put in order of y, so that the sign of the offset does not depend on which way
    // the plate was numbered. Where both have the same y within the tolerance, the order stays
    // from end 1 to end 0.
    Point left{plate.y1, plate.z1};
    Point right{plate.y0, plate.z0};
    if (right.y < left.y - tolerance)
        std::swap(left, right);
    // Signed distance of the point from the centre line; a plate without length gives 0.
    const double offset = quotient(cross(right - left, point.at - left), distance(left, right));
    const double between = 2 * std::abs(offset);
    // Automatic points lie on the centre line or on a face, so an inner one off the line takes the
    // full thickness. A cut takes twice its offset, up to the thickness: in a wall of 8, an offset
    // of 3 gives 6 and one of 5 gives 8.
    const bool onFace = point.state == PointState::Inner && between > tolerance;
    return std::copysign(onFace ? point.width1 : std::min(between, plate.thickness), offset);
}

PointStresses thinStresses(const kernel::SectionResult& section, const PlacedPoint& point, const loadCase& load) {
    const Inertia i{section.Ax, section.Iy, section.Iz, section.Iyz};
    PointStresses s{point.state};
    s.sigmaB = quotient(load.B * point.omega, section.Iom);
    // Thin points are relative to `sycl`, `szcl`; the added difference makes them relative to the
    // centroid.
    addNormalStresses(s, i, load, point.at + Point{section.sycl - section.sy, section.szcl - section.sz}, 1);
    if (!carriesShear(point.state))
        return s;

    const resultPlate& plate = section.plates[point.plate];
    // The run in y from end 0 to end 1, reversed unless `direction` is 0, as the strip's sign is
    // in `staticMomentsAtPoint`.
    const double runAlongY = plate.direction == 0 ? plate.y1 - plate.y0 : plate.y0 - plate.y1;
    const double perThickness = quotient(runAlongY > tolerance ? -1 : 1, point.width1);
    s.tauVy = quotient((point.Sz * i.Iy - point.Sy * i.Iyz) * load.Vy, i.determinant()) * perThickness;
    s.tauVz = quotient((point.Sy * i.Iz - point.Sz * i.Iyz) * load.Vz, i.determinant()) * perThickness;
    // For thin sections the two kind values are the St-Venant and the warping share of the shear;
    // in `solidStresses` they are the principal stresses.
    s.kindValue1 = quotient(load.Mxp * twistedThickness(point, plate), section.It);
    s.kindValue2 = quotient((load.Mx - load.Mxp) * point.Somega, section.Iom) * perThickness;
    // All shares act along the wall, so they add up with their signs, unlike the perpendicular
    // components of a solid section.
    s.tau = s.tauVy + s.kindValue1 + s.kindValue2 + s.tauVz;
    s.sigmaV = comparisonStress(s);
    return s;
}

PointStresses solidStresses(const xsectResult& ideal, const PlacedPoint& point, const loadCase& load) {
    PointStresses s{point.state};
    addNormalStresses(s, {ideal.a, ideal.iy, ideal.iz, ideal.iyz}, load, point.at, point.weight);
    if (!carriesShear(point.state))
        return s;

    constexpr double narrowestCut = 1e-4; // a cut that only grazes the section
    // The pairs go crosswise: `width2` and `Sz` belong to the cut across y, `width1` and `Sy` to
    // the one across z.
    if (point.width2 > narrowestCut)
        s.tauVy = point.weight * load.Vy * point.Sz / point.width2 / ideal.iz;
    if (point.width1 > narrowestCut)
        s.tauVz = point.weight * load.Vz * point.Sy / point.width1 / ideal.iy;
    s.tau = std::hypot(s.tauVy, s.tauVz);
    s.sigmaV = comparisonStress(s);
    // Mohr's circle: sigma = 60 and tau = 40 give a radius of 50 and the principal stresses 80 and
    // -20.
    const double mohrRadius = std::hypot(s.sigma / 2, s.tau);
    s.kindValue1 = s.sigma / 2 + mohrRadius;
    s.kindValue2 = s.sigma / 2 - mohrRadius;
    return s;
}

/// A point off the section's material has no stresses.
PointStresses stressesAt(const sectionResults& section, const PlacedPoint& point, const loadCase& load) {
    if (point.state == PointState::Outside)
        return {point.state};
    return section.thin ? thinStresses(*section.thin, point, load) : solidStresses(section.solid->ideal, point, load);
}

/// The first point with the greatest measure above a threshold.
struct Extreme {
    // Below every absolute value, so that even a part without stress gets an extreme.
    // `compression` starts at the tolerance instead and may stay empty.
    double measure = -1;
    // Points into the load case's vector, which must not grow while this is in use.
    PointStresses* at = nullptr;

    void offer(double candidate, PointStresses& stresses) {
        if (candidate > measure)
            *this = {candidate, &stresses};
    }
};

struct PartExtremes {
    Extreme stress;
    Extreme compression{tolerance};
    Extreme shear;
};

// Collects first and marks afterwards, because the marks overwrite the very states by which the
// points are chosen.
void markExtremes(std::vector<PointStresses>& stresses, const PlacedPoints& points, const sectionJob& job) {
    std::vector<PartExtremes> parts(job.partCount());
    for (std::size_t i = 0; i < points.size(); ++i) {
        PartExtremes& part = parts[points[i].part];
        PointStresses& s = stresses[i];
        if (s.state == (job.thin ? PointState::Inner : PointState::Outline)) {
            part.stress.offer(std::abs(s.sigma), s);
            part.compression.offer(-s.sigma, s);
        }
        if (s.state == PointState::Inner)
            part.shear.offer(std::abs(s.tau), s);
    }
    for (const PartExtremes& part : parts)
        for (PointStresses* extreme : {part.stress.at, part.compression.at})
            if (extreme)
                extreme->state = PointState::ExtremeNormal;
    // Runs after the normal marks to be able to replace one. In a solid section the two never
    // share a point, as normal extremes come from outline points and shear from inner ones.
    for (const cutLine& cut : job.cutLines) {
        const PartExtremes& part = parts[cut.number];
        if (cut.kind == cutLine::Kind::GreatestShear && part.shear.at)
            part.shear.at->state =
                part.shear.at == part.stress.at ? PointState::GreatestNormalAndShear : PointState::GreatestShear;
    }
}

/// The results file stores single precision.
void requireStorable(std::initializer_list<double> values) {
    for (const double value : values)
        require(std::abs(value) <= std::numeric_limits<float>::max(), failure::stressOutOfRange);
}

} // namespace

StressResults stressCalculation(const sectionJob& job, const sectionResults& section, const PlacedPoints& points) {
    StressResults results;
    if (job.loadCases.empty())
        return results;
    for (const stressPoint& p : points) {
        requireStorable({p.at.y, p.at.z, p.omega, p.width1, p.width2, p.Sy, p.Sz, p.Somega});
        // Copies only the `stressPoint` base; state and weight stay behind.
        results.points.push_back(p);
    }
    for (const loadCase& load : job.loadCases) {
        // Filled in the order of `points`, `Outside` ones included, since `markExtremes` pairs
        // both lists by index.
        std::vector<PointStresses>& stresses = results.cases.emplace_back();
        stresses.reserve(points.size());
        for (const PlacedPoint& point : points) {
            const PointStresses& s = stresses.emplace_back(stressesAt(section, point, load));
            // `sigma` and `tau` need no check of their own, because `sigmaV` is at least as large
            // as either.
            requireStorable(
                {s.sigmaN, s.sigmaMy, s.sigmaMz, s.sigmaB, s.tauVy, s.tauVz, s.kindValue1, s.kindValue2, s.sigmaV});
        }
        markExtremes(stresses, points, job);
    }
    return results;
}

} // namespace vx::compute
