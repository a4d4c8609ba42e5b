// Centroid, extents and the shapes of holes.
#include "section/thinwall/holes.h"

#include "section/geometry/plane.h"
#include "tests/support/profiles/sample_profiles.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using enum ShapeKind;
using test::samplePlate;
using test::sampleProfile;

// Checks the geometry of thin-walled elements: their common centroid, their extents, and the
// outline of a hole in the wall that its side number selects. The tests build elements in metres
// with samplePlate and sampleProfile and pass them straight to the functions. Expected corners go
// through expectBox, which allows less than 1e-7 m of distance per corner. Expected hole centres
// are written in mm from the centroid, and the element's placement carries them into the section.
void expectBox(const Box& box, Point min, Point max) {
    EXPECT_LT(distance(box.min, min), 1e-7) << box.min.y << ", " << box.min.z;
    EXPECT_LT(distance(box.max, max), 1e-7) << box.max.y << ", " << box.max.z;
}

TEST(ThinSection, CentroidWeighsPlatesAndProfiles) {
    const ThinElement flange = samplePlate(0.2F, 0.01F, 'Y');
    // Areas weigh the centres: the web's 0.001 m² at z = 0.055 and the flange's 0.002 m² at z = 0
    // give 0.055 / 3 = 0.01833.
    EXPECT_NEAR(Dun_vspu(std::vector{flange, samplePlate(0.1F, 0.01F, 'Z', 0, 0.055F)}).z, 0.01833, 1e-5);
    EXPECT_NEAR(Dun_vspu(std::vector{flange, sampleProfile(I, 0.306F)}).y, 0.106, 1e-6);
    EXPECT_EQ(Dun_vspu({}), Point{});
}

TEST(ThinSection, ExtentsFollowTheTurnAndAreNeverFlat) {
    const auto extents = [](const ThinElement& element) { return Dun_vzei_extents({&element, 1}).box; };
    expectBox(extents(samplePlate(0.2F, 0.01F, 'Z', 1, 2)), {0.995, 1.9}, {1.005, 2.1});
    // A plate of no thickness still gets a box 0.04 m high, so a scale derived from the extents
    // does not divide by zero.
    expectBox(extents(samplePlate(0.2F, 0, 'Y')), {-0.1, -0.02}, {0.1, 0.02});
    expectBox(extents(sampleProfile(T)), {-0.04, -0.0222}, {0.04, 0.0578});
    expectBox(extents(sampleProfile(Z)), {-0.05175, -0.05}, {0.05175, 0.05});
    expectBox(extents(sampleProfile(Angle, 0, 0, 90)), {-0.036, -0.0113}, {0.064, 0.0387});
    expectBox(Dun_vzei_extents({}).box, {-10, -10}, {10, 10});
    EXPECT_FALSE(Dun_vzei_extents({}).drawable);
}

TEST(ThinSection, ElementKindFollowsTheProfile) {
    ThinElement row = sampleProfile(I, 0, 0, 90);
    row.holes.push_back({1, 0, 0.01F});
    ProfileChoice channel = *ProfileDirectory(test::sampleLibrary()).choose(2, std::size_t{0});
    channel.profile.family.words.sign = -1;
    // Taking a profile clears the angle and the holes, which belonged to the former shape. The
    // kind carries the family's sign: -1 with shape 2 gives -2.
    row.take(channel);
    EXPECT_EQ(row.elementKind(), -2);
    EXPECT_EQ(row.angle, 0);
    EXPECT_TRUE(row.holes.empty());
}

TEST(HoleShape, LiesInTheWallThatItsSideNames) {
    struct Case {
        ShapeKind kind;
        int side;
        float position;
        Point centre; ///< mm from the centroid
    };
    // Some positions count from the middle of the wall, others from an edge: 20 mm on an I's web
    // is z = 20, but 30 mm on an angle's side 1 is y = -11.3 + 30 = 18.7.
    const Case cases[] = {
        {I, 1, 0.0125F, {12.5, -46.6}},
        {I, 2, 0.02F, {0, 20}},
        {I, 3, -0.02F, {-20, 47.125}},
        {Channel, 1, 0.025F, {9.5, -45.75}},
        {Channel, 2, -0.02F, {-12.5, -20}},
        {Angle, 1, 0.03F, {18.7, 32}},
        {Angle, 2, 0.03F, {-7.3, -34}},
        {RoundTube, 1, 90, {0, 106.35}},
        {RectangularTube, 2, 0.02F, {-27.5, 20}},
        {RectangularTube, 3, 0.01F, {10, 47.5}},
        {RectangularTube, 4, 0.02F, {27.5, 20}},
        {T, 1, -0.02F, {-20, -17.7}},
        {T, 2, 0.05F, {0, 27.8}},
        {Z, 1, 0.02F, {-31.75, -46}},
        {Z, 2, 0.02F, {0, 20}},
        {Z, 3, 0.02F, {16.75, 46}},
    };
    for (const Case& given : cases) {
        const ThinElement element = sampleProfile(given.kind, 1, 2, given.kind == RoundTube ? 0 : 90);
        const Point centre = boundingBox(holeOutline(element, {given.side, given.position, 0.01F})).centre();
        EXPECT_LT(distance(centre, element.placement()(given.centre / 1000)), 2e-5)
            << element.elementName.view() << given.side;
        EXPECT_EQ(Lkpoin_pointInPolygon(element.outline(), centre), PointPosition::Inside);
    }
    EXPECT_TRUE(holeOutline(sampleProfile(T), {3, 0, 0.01F}).empty());
    expectBox(boundingBox(holeOutline(samplePlate(0.2F, 0.01F, 'Z'), {0, 0.05F, 0.02F})), {-0.005, 0.04},
              {0.005, 0.06});
}

TEST(HoleShape, InARoundTubeSpansItsOwnAngle) {
    // The 10 mm hole is measured along the mean radius of 47.5 mm: 0.01 / 0.0475 rad is 12.06°,
    // half of it on each side of 0°.
    const Outline sector = Dun_wzlo_tubeHole({.kind = RoundTube, .b = 0.1, .s = 0.005}, {1, 0, 0.01F});
    EXPECT_NEAR(toDegrees(std::atan2(sector[0].z, sector[0].y)), -12.06 / 2, 0.01);
    EXPECT_NEAR(std::abs(signedArea(sector)), 0.01 * 0.005, 1e-7);
}

} // namespace
} // namespace vx
