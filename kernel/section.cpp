// The course of a computation: checks, model, the stages that the flags ask for, and the result type.
#include "kernel/section.h"

#include "kernel/faults.h"
#include "kernel/parts.h"
#include "kernel/plate_ends.h"
#include "kernel/results_block.h"
#include "kernel/stages.h"

#include <algorithm>

namespace vx::kernel {
namespace {

constexpr int maxStrips = 5;

// Far beyond any structure, and small enough for the tolerance to stay above the precision of a double.
constexpr double largestInput = 1e6;

// Result types of several parts: the shape's number, and what is added to it.
constexpr int withProfiles = 20;
// A shape numbered n can thus end as n, n + 1, n + 20 or n + 21.
constexpr int withoutTree = 1;

bool isTube(const Part& part) {
    return part.family() == ProfileFamily::CircularHollow || part.family() == ProfileFamily::RectangularHollow;
}

bool isProfile(const Part& part) {
    return part.family() != ProfileFamily::Plate;
}

// The test is written as "is within" so that a NaN fails it. Only a cutout's length is tested the
// other way round, and only against the upper limit.
bool isInRange(const Part& p) {
    const auto allInRange = [](std::initializer_list<double> numbers) {
        return std::ranges::all_of(numbers, [](double number) { return std::abs(number) <= largestInput; });
    };
    return allInRange({p.y,   p.z,  p.angle, p.A, p.Ay, p.Az, p.Iy, p.Iz, p.Iyz, p.It, p.Iomega,      p.ySc,
                       p.zSc, p.ys, p.zs,    p.b, p.h,  p.s,  p.t,  p.r1, p.r2,  p.r3, p.flangeSlope, p.webSlope}) &&
           std::ranges::all_of(p.cutouts, [&](const partCutout& cutout) {
               // A length that is no number has the code of one that is not positive.
               return allInRange({cutout.position}) && !(cutout.length > largestInput);
           });
}

void checkInput(const SectionInput& input) {
    // This comes first because `classify` and `torsionValues` take the front part unasked. The
    // strip count is a divisor in the outlines, so 0 must not pass; a bad count shares the fault
    // of an empty list.
    require(!input.parts.empty() && input.nStrips >= 1 && input.nStrips <= maxStrips, Fault::NoParts);
    for (std::size_t index = 0; index < input.parts.size(); ++index) {
        // The family is tested before the numbers, so a part that is wrong in both ways is
        // reported as an unknown type.
        require(input.parts[index].family() <= ProfileFamily::Z, Fault::UnknownType, index);
        require(isInRange(input.parts[index]), Fault::OutOfRange, index);
    }
}

/// The result type, and the dimensions of an I shape.
void classify(const SectionInput& input, const Plates& plates, thinSectionValues& values) {
    // With a tube among several parts, `withoutTree` is added at once, because `plateModel`
    // returns for tubes before it could add it. For other parts it is added there, once the
    // network is known, so this function has to run first.
    if (input.parts.size() > 1) {
        const int shape = std::ranges::any_of(input.parts, isTube) ? static_cast<int>(Shape::Other) + withoutTree
                                                                   : static_cast<int>(recogniseShape(plates, values));
        values.Typ =
            static_cast<std::int16_t>(shape + (std::ranges::any_of(input.parts, isProfile) ? withProfiles : 0));
        return;
    }
    const Part& only = input.parts.front();
    // A single part keeps its own type number, without either addition.
    values.Typ = only.type;
    if (only.family() == ProfileFamily::I) {
        values.bo = values.bu = only.b;
        values.to = values.tu = only.t;
        values.s = only.s;
        // The clear web between the flanges: a height of 0.3 with flanges of 0.01 gives 0.28.
        values.h = only.h - 2 * only.t;
    }
}

/// A compression chord is a flange with a fifth of the clear web.
void compressionChords(thinSectionValues& values) {
    if (values.h <= tolerance)
        return;
    // The root of inertia over area, about the web's axis. With b = 0.2, t = 0.01, s = 0.01 and a
    // clear web of 0.25, the web's share is 0.05, the area 0.0025 and the radius about 0.0517.
    const auto radius = [web = values.h / 5, s = values.s](double b, double t) {
        return std::sqrt((web * s * s * s + t * b * b * b) / 12 / (web * s + t * b));
    };
    values.izg_o = radius(values.bo, values.to);
    values.izg_u = radius(values.bu, values.tu);
}

// The plates come by value because joining changes them, while the caller's model has to stay as
// it was.
void plateModel(const SectionInput& input, Plates plates, SectionResult& result) {
    joinPlates(plates);
    for (const CentrePlate& plate : plates) {
        // The result plates keep the order of `plates`, so the plate indices in the network built
        // below fit both lists.
        result.plates.push_back({.part = static_cast<std::int16_t>(plate.part),
                                 .angle = plate.angle,
                                 .width = plate.width,
                                 .thickness = plate.thickness,
                                 .y0 = plate.ends[0].y,
                                 .y1 = plate.ends[1].y,
                                 .z0 = plate.ends[0].z,
                                 .z1 = plate.ends[1].z});
    }
    // A tube's plates form a closed ring, which the tree stages cannot follow. Its plates are
    // still listed in the result.
    if (std::ranges::any_of(input.parts, isTube))
        return;
    const PlateNetwork network(plates);
    const bool isTree = network.isTree();
    // One plate alone has no warping, and counts as having no tree.
    if (isTree && plates.size() > 1)
        shearCentreAndWarping(network, result);
    else if (input.parts.size() > 1)
        result.Typ += withoutTree;
    // A single part of one plate has static moments although it has no warping. Several parts that
    // come down to one plate get neither.
    const bool flows = isTree && (plates.size() > 1 || input.parts.size() == 1);
    if (flows && (input.flags & thinFlagStaticMoments) != 0)
        staticMomentFlow(network, result);
}

/// The torsion constant of a part by itself, less that of its holes.
double torsionConstant(const Part& part) {
    // A strip of 0.2 by 0.01 gives 0.2 * 0.01³ / 3 = 6.67e-8. A hole of length 0.05 in it takes
    // away 1.67e-8 and leaves 5e-8.
    const auto strip = [](double width, double thickness) { return width * thickness * thickness * thickness / 3; };
    double constant = isProfile(part) ? part.It : strip(part.b, part.t);
    for (const partCutout& cutout : part.cutouts)
        constant -= strip(cutout.length, liesInWeb(cutout) ? part.s : part.t);
    return constant;
}

void torsionValues(const SectionInput& input, SectionResult& result) {
    const Part& first = input.parts.front();
    // A single profile brings its own constants. They replace a shear centre found by
    // `plateModel`, so this has to run after it.
    if (input.parts.size() == 1 && isProfile(first)) {
        result.It = first.It;
        result.Iom = first.Iomega;
        // The part gives its shear centre in its own axes; turning by its angle brings it into the
        // section's.
        const Point shearCentre = OwnAxes({}, first.angle).turned({first.ySc, first.zSc});
        result.ym = shearCentre.y;
        result.zm = shearCentre.z;
    } else if ((input.flags & thinFlagWarping) != 0) {
        // The integral of omega squared over the plates, so the warping stage must have filled
        // their omega values before.
        result.Iom = productIntegral(result.plates, omegaValues, omegaValues);
        for (const Part& part : input.parts)
            result.It += torsionConstant(part);
    }
    // Only the larger shear centre distance counts: ip = 0.1, ym = 0 and zm = -0.05 give about
    // 0.112.
    result.iom = std::hypot(result.ip, std::max(std::abs(result.ym), std::abs(result.zm)));
}

} // namespace

void sectionValues(const SectionInput& input, SectionResult& result) {
    // Later stages append plates and add to `It` and `Typ`, so values left from an earlier run
    // would be counted again.
    result = {};
    checkInput(input);
    const Model parts = partsModel(input);
    const Model holes = cutoutsModel(input, parts);
    grossValues(input, parts, holes, result);
    if ((input.flags & thinFlagEqualAreaAxes) != 0)
        equalAreaAxes(parts, holes, result);
    classify(input, parts.plates, result);
    compressionChords(result);
    // The static moments need the same joined plates as the warping, so either flag is enough to
    // build them.
    if ((input.flags & (thinFlagWarping | thinFlagStaticMoments)) != 0)
        plateModel(input, parts.plates, result);
    torsionValues(input, result);
    // Tested last, to cover what all the stages have written. Input within its limits can still
    // lead to a quotient or root that is not finite.
    require(fitsResultsFile(result), Fault::OutOfRange);
}

// The pointer pair copies the first `nPlates` entries, and zero gives an empty list. The count
// must lie within the record's array.
SectionResult toSectionResult(const thinSectionResult& record) {
    return {record.values, {record.plates, record.plates + record.nPlates}};
}

Part toPart(const thinSectionPart& record) {
    return {record.values, {record.cutouts, record.cutouts + record.nCutouts}};
}

} // namespace vx::kernel
