// Contours against catalogue values, and the outlines for the geometric tests.
#include "section/profiles/contour.h"

#include "tests/support/profiles/sample_profiles.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

using test::sampleProfile;

// Checks the profiles' shapes in two forms: the exact contours, whose area and centroid must agree
// with the catalogue, and the coarser outlines for the geometric tests, whose points are compared
// one by one. Outline points are picked by index, so a change in their order or number shows up
// here. `expectAt` allows a distance of 1e-7.
void expectAt(Point actual, Point expected) {
    EXPECT_LT(distance(actual, expected), 1e-7) << actual.y << ", " << actual.z;
}

TEST(ProfileContour, HasTheCatalogueAreaAndItsCentroidAtTheOrigin) {
    for (int kind = 1; kind <= 7; ++kind) {
        const ChosenProfile profile = sampleProfile(static_cast<ShapeKind>(kind)).profile;
        double area = 0;
        Point moment;
        for (const Contour& contour : profileContours(Pr_help_profileDims(profile))) {
            const Outline points = flatten(contour, 32);
            // The areas are summed with their signs, so that an inner contour running the other
            // way is deducted.
            area += signedArea(points);
            // Each edge forms a triangle with the origin: its area is half the cross product and
            // its centroid a third of the sum of both points, hence the 6. Starting at 1 pairs
            // each point with the one before it.
            for (std::size_t i = 1; i < points.size(); ++i)
                moment += (points[i - 1] + points[i]) * cross(points[i - 1], points[i]) / 6;
        }
        EXPECT_NEAR(std::abs(area) / profile.values.area, 1, 0.005) << profile.name.view();
        // Dividing by the signed area cancels the sense of the contour. The centroid may be 0.2 mm
        // off the origin.
        EXPECT_LT(length(moment / area), 0.0002) << profile.name.view();
    }
}

TEST(ProfileOutline, IsClosedAndHasItsMidpoints) {
    // In the order of the kinds 1 to 7, closing point included.
    const std::size_t pointCounts[] = {33, 17, 37, 51, 21, 17, 17};
    for (int kind = 1; kind <= 7; ++kind) {
        const ThinElement element = sampleProfile(static_cast<ShapeKind>(kind), 1, 2, 90);
        const Outline outline = element.outline();
        EXPECT_EQ(outline.size(), pointCounts[kind - 1]);
        EXPECT_EQ(outline.front(), outline.back());
        EXPECT_NEAR(std::abs(signedArea(outline)) / element.profile.values.area, 1, 0.07) << kind; // fillets are coarse
    }
    // An unknown kind has no shape and leaves just the point of its placement.
    EXPECT_EQ(Pr_koor_outline(ProfileDims{.kind = ShapeKind{8}}, {{1, 2}}), (Outline{{1, 2}}));
}

TEST(ProfileOutline, TurnsFromYTowardsZ) {
    const Outline flat = Pr_koor_outline(0.2, 0.01, {{1, 2}});
    // Four corners, four midpoints and the closing point. Corners have even indices, so point 3 is
    // the middle of a long side.
    ASSERT_EQ(flat.size(), 9U);
    expectAt(flat[0], {0.9, 1.995});
    expectAt(flat[3], {1, 2.005});
    // The corner at (-0.1, -0.005) from the centre turns to (0.005, -0.1), that is from y towards
    // z.
    expectAt(Pr_koor_outline(0.2, 0.01, {{1, 2}, pi / 2})[0], {1.005, 1.9});
}

TEST(ProfileOutline, ChamfersTheRootsOfAnI) {
    const Outline outline =
        Pr_koor_outline({.kind = ShapeKind::I, .b = 0.1, .h = 0.2, .s = 0.006, .t = 0.01, .r1 = 0.012}, {});
    // The chamfer replaces the fillet of 0.012. It starts under the flange at 0.003 + 0.012 =
    // 0.015 from the axis and ends on the web's face at -0.09 + 0.012 = -0.078.
    expectAt(outline[4], {-0.015, -0.09});
    expectAt(outline[6], {-0.003, -0.078});
    expectAt(outline[20], {0.015, 0.09});
    expectAt(outline[22], {0.003, 0.078});
}

TEST(ProfileOutline, OfATWithOnlyItsWebSloped) {
    const ProfileDims dims{
        .kind = ShapeKind::T, .zs = 0.03, .b = 0.1, .h = 0.1, .s = 0.011, .t = 0.011, .webSlope = 0.02};
    // The web has its thickness of 0.011 at half height, z = -0.03 + 0.05 = 0.02. The flange ends
    // at -0.019, 0.039 above that, where the slope of 0.02 adds 0.00078 to each side.
    expectAt(Pr_koor_outline(dims, {})[4], {-(0.0055 + 0.00078), -0.019});
}

} // namespace
} // namespace vx
