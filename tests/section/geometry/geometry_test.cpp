// Points against outlines, outlines against each other, and the length units.
#include "section/geometry/length_unit.h"
#include "section/geometry/plane.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

Outline rectangle(double y, double z, double width, double height) {
    return Pr_koor_midpoints(closedOutline({{y, z}, {y + width, z}, {y + width, z + height}, {y, z + height}}));
}

TEST(PointInPolygon, TellsInsideOutsideEdgeAndVertex) {
    using enum PointPosition;
    const Outline angle = closedOutline({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {0, 2}});
    const std::pair<Point, PointPosition> cases[] = {
        {{0.5, 0.5}, Inside},      {{0.5, 1}, Inside},       {{1.5, 0.5}, Outside}, {{-1, 1}, Outside},
        {{1.5, 0}, Outside},       {{3, 2}, Outside},        {{1, 0.5}, OnEdge},    {{2.000009, 1.5}, OnEdge},
        {{2.00002, 1.5}, Outside}, {{1.99998, 1.5}, Inside}, {{1, 1}, AtVertex},    {{-0.000005, 0}, AtVertex},
    };
    const Outline reversed(angle.rbegin(), angle.rend());
    for (const auto& [point, position] : cases) {
        EXPECT_EQ(Lkpoin_pointInPolygon(angle, point), position) << point.y << ' ' << point.z;
        EXPECT_EQ(Lkpoin_pointInPolygon(reversed, point), position) << point.y << ' ' << point.z;
    }
    EXPECT_EQ(Lkpoin_pointInPolygon({}, {0, 0}), Outside);
}

TEST(PointInPolygon, FindsContactOnTheShortEdgesOfADensifiedThinPlate) {
    const Outline plate = Typ_koor_densify(rectangle(0, 0, 0.2, 0.01));
    EXPECT_EQ(Lkpoin_pointInPolygon(plate, {0, 0.000025}), PointPosition::OnEdge);
}

TEST(PointAndSegment, AnEndOnTheSegmentOrOff) {
    using enum SegmentPosition;
    const struct {
        Point from, to, point;
        SegmentPosition position;
    } cases[] = {
        {{0, 0}, {1, 0}, {0, 0}, AtEnd},
        {{0, 0}, {1, 0}, {1, 0}, AtEnd},
        {{0, 0}, {1, 0}, {-0.000005, 0.000005}, AtEnd},
        {{0, 0}, {1, 0}, {1.000009, 0}, AtEnd},
        {{0, 0}, {1, 0}, {0.5, 0}, Between},
        {{0, 0}, {1, 0}, {0.5, -0.000009}, Between},
        {{0, 0}, {1, 0}, {0.5, 0.00002}, Off},
        {{0, 0}, {1, 0}, {1.5, 0}, Off},
        {{0, 0}, {1, 0}, {1.00002, 0.000005}, Off},
        {{1, 1}, {1, 1}, {1, 1}, AtEnd},
        {{1, 1}, {1, 1}, {1, 1.000005}, AtEnd},
        {{1, 1}, {1, 1}, {1, 1.5}, Off},
        {{0, 0}, {0.3, 0.4}, {0.15, 0.2}, Between},
        {{0, 0}, {0.3, 0.4}, {0.6, 0.8}, Off},
    };
    for (const auto& [from, to, point, position] : cases) {
        EXPECT_EQ(Lkpoin_pointSegment(from, to, point), position) << point.y << ' ' << point.z;
        EXPECT_EQ(Lkpoin_pointSegment(to, from, point), position) << point.y << ' ' << point.z << " reversed";
    }
}

TEST(LineDistance, IsSignedWhicheverWayTheLineRuns) {
    EXPECT_DOUBLE_EQ(Prienik_lineDistance({2, 0}, {2, 1}, {5, 0}), -3);
    EXPECT_DOUBLE_EQ(Prienik_lineDistance({0, 0}, {4, 3}, {0, 5}), 4);
    EXPECT_DOUBLE_EQ(Prienik_lineDistance({4, 3}, {0, 0}, {0, 5}), 4);
}

TEST(OutlineRelation, IsTheSameInEitherOrder) {
    using enum OutlineRelation;
    struct Case {
        const char* name;
        Outline other;
        OutlineRelation overlap;
        OutlineRelation pair;
    };
    const Outline square = rectangle(0, 0, 1, 1);
    const Case cases[] = {
        {"equal", square, Crossing, Crossing},
        {"equal from another corner", closedOutline({{1, 0}, {0, 0}, {0, 1}, {1, 1}}), Crossing, Crossing},
        {"over a corner", rectangle(0.7, 0.7, 1, 1), Crossing, Crossing},
        {"slid along two edges", rectangle(0.6, 0, 1, 1), PartlyInside, PartlyInside},
        {"inside", rectangle(0.2, 0.2, 0.5, 0.5), Inside, Inside},
        {"flush inside", rectangle(0.5, 0.2, 0.5, 0.5), InsideTouching, Touching},
        {"flush but for rounding", rectangle(0.5, 0.2, 0.5000002, 0.5), InsideTouching, Touching},
        {"inscribed", closedOutline({{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}}), InsideTouching, Touching},
        {"beside", rectangle(1, 0.2, 1, 2), Apart, Touching},
        {"at a corner", rectangle(1, 1, 1, 1), Apart, Touching},
        {"with a rounded tip", closedOutline({{0.9999995, 0.3}, {3, 0}, {3, 1}}), Apart, Touching},
        {"a millimetre apart", rectangle(1.001, 0, 1, 1), Apart, Apart},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(Prienik(square, item.other), item.overlap);
        EXPECT_EQ(Prienik(item.other, square), item.overlap);
        EXPECT_EQ(TESTMEHR_pairRelation(square, item.other), item.pair);
    }
}

TEST(Connectivity, FollowsContactsInAnyOrder) {
    const auto squaresAt = [](std::initializer_list<double> places) {
        std::vector<Outline> outlines;
        for (const double y : places)
            outlines.push_back(rectangle(y, 0, 1, 1));
        return TESTMEHR_checkParts(outlines);
    };
    EXPECT_EQ(squaresAt({}), Cohesion::OneBody);
    EXPECT_EQ(squaresAt({0}), Cohesion::OneBody);
    EXPECT_EQ(squaresAt({1, 4, 3, 0, 2}), Cohesion::OneBody);
    EXPECT_EQ(squaresAt({0, 3, 1, 4}), Cohesion::Separate);
}

TEST(ElementDisplay, FollowsTheNearestKnownFactorOnly) {
    ElementDisplay display;
    Qs_abmes(display, 99.6F);
    EXPECT_EQ(display, (ElementDisplay{"f6.2", "f7.3", "f8.3", 2, 99.6F}));
    Qs_abmes(display, 10);
    EXPECT_EQ(display, (ElementDisplay{"f6.2", "f7.3", "f8.3", 2, 10}));
}

} // namespace
} // namespace vx
