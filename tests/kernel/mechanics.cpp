// Equilibrium of the shear flow, integrated from the result plates alone.
#include "tests/kernel/mechanics.h"

namespace vx::test {
namespace {

/// Sy, Sz and Somega that flow into `joint`, less those that leave it.
std::array<double, 3> surplusAt(const kernel::SectionResult& result, Point joint) {
    std::array<double, 3> sum{};
    for (const resultPlate& p : result.plates) {
        // The static moments are counted along the plate's direction. For a direction other than 0
        // they run from the second end to the first, so the signs turn over.
        const double sense = p.direction == 0 ? 1 : -1;
        // What a plate carries at its first end leaves the joint, and what it carries at its
        // second end arrives. At a free end one plate stands alone, so its own moment must be
        // zero.
        if (kernel::coincide(joint, {p.y0, p.z0}))
            sum = {sum[0] - sense * p.sy0, sum[1] - sense * p.sz0, sum[2] - sense * p.somega0};
        if (kernel::coincide(joint, {p.y1, p.z1}))
            sum = {sum[0] + sense * p.sy1, sum[1] + sense * p.sz1, sum[2] + sense * p.somega1};
    }
    return sum;
}

// Integrates the shear flow of a unit force over the plates. The determinant must not be zero, so
// the section may not lie on one line.
void expectResultant(const kernel::SectionResult& r, Point force) {
    const double determinant = r.Iycl * r.Izcl - r.Iyzcl * r.Iyzcl;
    Point resultant;
    double torque = 0;
    for (const resultPlate& p : r.plates) {
        const double sense = p.direction == 0 ? 1 : -1;
        // The static moment varies quadratically along a plate; this is its exact mean. For a
        // plate 0.2 × 0.01 at a constant z of 0.16 that starts from zero it gives 0.00016, half of
        // the 0.00032 at its end.
        const double meanSy = sense * p.sy0 + p.thickness * p.width * (2 * p.z0 + p.z1) / 6;
        const double meanSz = sense * p.sz0 + p.thickness * p.width * (2 * p.y0 + p.y1) / 6;
        const double flow =
            -(force.z * (meanSy * r.Izcl - meanSz * r.Iyzcl) + force.y * (meanSz * r.Iycl - meanSy * r.Iyzcl)) /
            determinant;
        const Point share = Point{p.y1 - p.y0, p.z1 - p.z0} * flow;
        resultant += share;
        // A straight plate has the same lever arm along its whole length, so its first end can
        // stand for all of it.
        torque += cross(Point{p.y0 - r.ym, p.z0 - r.zm}, share);
    }
    EXPECT_NEAR(distance(resultant, force), 0, 1e-6);
    EXPECT_NEAR(torque, 0, 0.000051); // the shear centre is rounded to 0.1 mm
}

} // namespace

void expectEquilibrium(const kernel::SectionResult& result) {
    // Without a centre-line model the static moments are all zero and would balance trivially.
    ASSERT_GT(result.Acl, 0) << "no centre-line model, Typ " << result.Typ;
    for (const resultPlate& p : result.plates)
        for (const Point joint : {Point{p.y0, p.z0}, Point{p.y1, p.z1}})
            for (const double surplus : surplusAt(result, joint))
                ASSERT_NEAR(surplus, 0, 1e-12);
    // The flow is linear in the force, so two perpendicular unit forces cover every direction.
    expectResultant(result, {1, 0});
    expectResultant(result, {0, 1});
}

} // namespace vx::test
