// The corner table against areas and corners worked out by hand.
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

} // namespace
} // namespace vx::compute
