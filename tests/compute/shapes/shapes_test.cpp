// The corner table against areas and corners worked out by hand, and points against the steel of a profile.
#include "compute/shapes/profile_contour.h"
#include "compute/shapes/shapes.h"

#include <gmock/gmock.h>

namespace vx::compute {
namespace {

TEST(ShapeCorners, EncloseTheAreaOfTheirRectanglesAndStartAtTheOrigin) {
    struct Case {
        SolidShape shape;
        ShapeDimensions dimensions;
        double area;
        Point size;
    };
    const Case cases[] = {
        {SolidShape::SlabStrip, {2}, 2, {1, 2}},
        {SolidShape::Rectangle, {5, 3}, 15, {3, 5}},
        {SolidShape::TeeTop, {10, 2, 3, 8}, 24 + 14, {8, 10}},
        {SolidShape::TeeBottom, {10, 2, 3, 8}, 24 + 14, {8, 10}},
        {SolidShape::DoubleTee, {10, 2, 1, 6, 3, 8}, 6 + 12 + 24, {8, 10}},
        {SolidShape::DoubleTee, {10, 2, 1, 8, 3, 6}, 8 + 12 + 18, {8, 10}},
        {SolidShape::TeeRight, {10, 2, 1, 6, 3}, 20 + 18, {8, 10}},
        {SolidShape::TeeLeft, {10, 2, 1, 6, 3}, 20 + 18, {8, 10}},
        {SolidShape::Cross, {10, 2, 1, 6, 3, 4, 5, 2}, 20 + 18 + 10, {13, 10}},
        {SolidShape::DoubleCross, {20, 2, 1, 3, 2, 2, 1, 3, 3, 5, 4, 4, 7, 5}, 40 + 6 + 3 + 20 + 35, {14, 20}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(static_cast<int>(item.shape));
        const Polygon corners = shapeCorners(item.shape, item.dimensions);
        EXPECT_DOUBLE_EQ(std::abs(signedArea(corners)), item.area);
        EXPECT_EQ(boundingBox(corners).min, Point{});
        EXPECT_EQ(boundingBox(corners).max, item.size);
    }
}

TEST(ShapeCorners, PutFlangesAndArmsWhereTheirDimensionsSay) {
    EXPECT_EQ(shapeCorners(SolidShape::TeeBottom, {10, 2, 3, 8}),
              (Polygon{{0, 10}, {8, 10}, {8, 7}, {5, 7}, {5, 0}, {3, 0}, {3, 7}, {0, 7}}));
    EXPECT_EQ(shapeCorners(SolidShape::TeeRight, {10, 2, 1, 6, 3}),
              (Polygon{{6, 0}, {8, 0}, {8, 10}, {6, 10}, {6, 9}, {0, 9}, {0, 6}, {6, 6}}));
    EXPECT_EQ(shapeCorners(SolidShape::DoubleCross, {20, 2, 1, 3, 2, 2, 1, 3, 3, 5, 4, 4, 7, 5}),
              (Polygon{{7, 0},  {9, 0},  {9, 1},  {12, 1}, {12, 3}, {9, 3},  {9, 13}, {14, 13}, {14, 17}, {9, 17},
                       {9, 20}, {7, 20}, {7, 16}, {0, 16}, {0, 11}, {7, 11}, {7, 5},  {6, 5},   {6, 2},   {7, 2}}));
}

TEST(RegularPolygon, HasItsApexOrAnEdgeAtTheSmallestZ) {
    const Polygon triangle = regularPolygonCorners(3, 1, PolygonTop::Corner);
    ASSERT_EQ(triangle.size(), 3U);
    EXPECT_LT(distance(triangle[0], {0, -0.5}), 1e-12);
    EXPECT_LT(distance(triangle[1], {std::sqrt(3) / 4, 0.25}), 1e-12);

    const Polygon hexagon = regularPolygonCorners(6, 1, PolygonTop::Edge);
    EXPECT_LT(distance(hexagon.front(), {0.25, -std::sqrt(3) / 4}), 1e-12);
    EXPECT_LT(distance(hexagon.back(), {-0.25, -std::sqrt(3) / 4}), 1e-12);
}

TEST(LiesOnProfile, FollowsTheArcsOfTheCornersAndLeavesTheCavityOut) {
    // RHS 100 x 60 x 5 with outer corners of radius 7.5 and inner ones of 5; the points in mm about its centroid.
    const ProfileDims tube =
        profileDims(ShapeKind::RectangularTube,
                    {.ys = 0.03, .zs = 0.05, .b = 0.06, .h = 0.1, .s = 0.005, .t = 0.005, .r1 = 0.005, .r2 = 0.0075});
    const std::vector<std::pair<Point, bool>> cases{
        {{27.5, 0}, true},               // in the wall
        {{30 + 0.5e-2, 0}, true},        // within the contact tolerance of the face
        {{30 + 2e-2, 0}, false},         // twice as far
        {{0, 0}, false},                 // in the cavity
        {{29.9, 49.9}, false},           // in the sharp corner that the outer arc leaves out
        {{22.5 + 7.5, 42.5}, true},      // where the outer arc meets the face
        {{24.5, 44.5}, true},            // in the sharp corner of the cavity that its arc fills
        {{22.5 + 5.3, 42.5 + 5.3}, true} // between the arcs, in the corner's wall
    };
    for (const auto& [offset, expected] : cases) {
        EXPECT_EQ(liesOnProfile(tube, {}, offset * 1e-3), expected) << offset.y << ", " << offset.z;
        const Placement turned{{1, 2}, pi / 2};
        EXPECT_EQ(liesOnProfile(tube, turned, turned(offset * 1e-3)), expected) << "turned";
    }
    EXPECT_FALSE(liesOnProfile({}, {}, {})) << "a plate is no rolled profile";
    EXPECT_TRUE(liesOnPlate(0.2, 0.01, {{0, 1}, pi / 2}, {0.005, 1.1}));
    EXPECT_FALSE(liesOnPlate(0.2, 0.01, {{0, 1}, pi / 2}, {0.1, 1}));
}

} // namespace
} // namespace vx::compute
