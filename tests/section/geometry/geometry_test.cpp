// Points against outlines, outlines against each other, and the length units.
#include "section/geometry/length_unit.h"
#include "section/geometry/plane.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

// Checks the geometric tests from the bottom up: a point against an outline or a segment, the foot
// and distance of a line, two outlines against each other, and the cohesion of several. They share
// a tolerance of about 0.00001, so many cases lie in pairs just within and just beyond it. Where
// the direction of a line or the order of two outlines should not matter, the test asks both ways
// round. `rectangle` gives the closed outlines with midpoints that the later tests use.
Outline rectangle(double y, double z, double width, double height) {
    return Pr_koor_midpoints(closedOutline({{y, z}, {y + width, z}, {y + width, z + height}, {y, z + height}}));
}

TEST(PointInPolygon, TellsInsideOutsideEdgeAndVertex) {
    using enum PointPosition;
    // An L with a re-entrant corner at (1, 1). Several points lie level with corners, such as
    // (0.5, 1) and (-1, 1), where a count of crossed edges could easily count a corner twice or
    // not at all.
    const Outline angle = closedOutline({{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {0, 2}});
    const std::pair<Point, PointPosition> cases[] = {
        {{0.5, 0.5}, Inside},      {{0.5, 1}, Inside},       {{1.5, 0.5}, Outside}, {{-1, 1}, Outside},
        {{1.5, 0}, Outside},       {{3, 2}, Outside},        {{1, 0.5}, OnEdge},    {{2.000009, 1.5}, OnEdge},
        {{2.00002, 1.5}, Outside}, {{1.99998, 1.5}, Inside}, {{1, 1}, AtVertex},    {{-0.000005, 0}, AtVertex},
    };
    // The answer must not depend on the sense in which the outline runs.
    const Outline reversed(angle.rbegin(), angle.rend());
    for (const auto& [point, position] : cases) {
        EXPECT_EQ(Lkpoin_pointInPolygon(angle, point), position) << point.y << ' ' << point.z;
        EXPECT_EQ(Lkpoin_pointInPolygon(reversed, point), position) << point.y << ' ' << point.z;
    }
    EXPECT_EQ(Lkpoin_pointInPolygon({}, {0, 0}), Outside);
}

TEST(PointInPolygon, FindsContactOnTheShortEdgesOfADensifiedThinPlate) {
    const Outline plate = Typ_koor_densify(rectangle(0, 0, 0.2, 0.01));
    // The point is 0.000025 from the corner, which is beyond the tolerance, so it is on the edge
    // and not at the vertex, however short the densified pieces are.
    EXPECT_EQ(Lkpoin_pointInPolygon(plate, {0, 0.000025}), PointPosition::OnEdge);
}

TEST(PointAndSegment, TellsWhereThePointLiesAndUnderWhichAngleItSeesTheSegment) {
    using enum SegmentCode;
    // `Lkpoin_pi` is a `float` value and differs from `pi` by about 9e-8, more than the 1e-9
    // allowed below. Points between the ends therefore expect this value, and points off the line
    // are reckoned with `pi`.
    const double halfTurn = Lkpoin_pi();
    // The angle is that between the directions from the point to the two ends, signed by the side.
    // From (0, 1) the ends (-1, 0) and (1, 0) are a quarter turn apart; from (0, -1) it is the
    // same with a minus. At an end or beyond it the angle is 0.
    const struct {
        Point from, to, point;
        SegmentCode code;
        double angle;
    } cases[] = {
        {{0, 0}, {1, 0}, {0, 0}, AtFirstEnd, 0},
        {{0, 0}, {1, 0}, {-0.000005, 0.000005}, AtFirstEnd, 0},
        {{0, 0}, {1, 0}, {1, 0}, AtSecondEnd, 0},
        {{0, 0}, {1, 0}, {1.000009, 0}, AtSecondEnd, 0},
        {{0, 0}, {1, 0}, {0.5, 0}, Between, halfTurn},
        {{0, 0}, {1, 0}, {0.5, -0.000009}, Between, halfTurn},
        {{0, 0}, {0.3, 0.4}, {0.15, 0.2}, Between, halfTurn},
        {{0, 0}, {1, 0}, {1.5, 0}, BeyondAnEnd, 0},
        {{0, 0}, {1, 0}, {1.00002, 0.000005}, BeyondAnEnd, 0},
        {{0, 0}, {0.3, 0.4}, {0.6, 0.8}, BeyondAnEnd, 0},
        {{1, 1}, {1, 1}, {1, 1}, AtPointSegment, 0},
        {{1, 1}, {1, 1}, {1, 1.000005}, AtPointSegment, 0},
        {{1, 1}, {1, 1}, {1, 1.5}, NoLength, 0},
        {{-1, 0}, {1, 0}, {0, 1}, Off, pi / 2},
        {{-1, 0}, {1, 0}, {0, -1}, Off, -pi / 2},
        {{0, 0}, {1, 0}, {0.5, 0.00002}, Off, pi - 4 * std::atan(0.00002)},
        {{0, 0}, {1, 0}, {2, 1}, Off, std::atan(2.0) - pi / 4},
        {{0, 0}, {0.00009, 1}, {0.00008, 0.9}, Between, halfTurn}, // though it leans too little for a foot of its own
        {{0, 0}, {0, 0.00005}, {0, 0.000025}, Between, halfTurn},  // though it is too short for one
        {{0, 0}, {0.00009, 0.0002}, {0, 0.0002}, Off, pi / 2},     // beside it, though on its snapped line
    };
    // Seen the other way round, the ends change places and the angle its sign.
    const auto reversed = [](SegmentCode code) {
        // Only the two end codes change places; the others do not depend on the direction.
        return code == AtFirstEnd ? AtSecondEnd : code == AtSecondEnd ? AtFirstEnd : code;
    };
    for (const auto& [from, to, point, code, angle] : cases) {
        SCOPED_TRACE(testing::Message() << point.y << ' ' << point.z);
        const SegmentView forwards = Lkpoin_pointSegment(from, to, point);
        const SegmentView backwards = Lkpoin_pointSegment(to, from, point);
        EXPECT_EQ(forwards.code, code);
        EXPECT_NEAR(forwards.angle, angle, 1e-9);
        EXPECT_EQ(backwards.code, reversed(code));
        // A point between the ends sees a half turn with the same sign from either direction, so
        // that code is exempt from the change of sign.
        EXPECT_NEAR(backwards.angle, code == Between ? angle : -angle, 1e-9);
    }
}

TEST(PointAndSegment, TakesNoToleranceBelowTheFloor) {
    // The 1e-7 asked for is raised to the floor: a point 0.000009 away still counts as on the
    // segment.
    EXPECT_EQ(Lkpoin_pointSegment({0, 0}, {1, 0}, {0.5, 0.000009}, 1e-7).code, SegmentCode::Between);
    EXPECT_EQ(Lkpoin_pointSegment({0, 0}, {1, 0}, {0.5, 0.0009}, 1e-3).code, SegmentCode::Between);
    // With 0.0009 both ways the point is 0.00127 from the end, beyond 0.001, though near enough to
    // the line. With 0.0005 both ways it is 0.0007 away and counts as the end. So the straight
    // distance decides, not each coordinate by itself.
    EXPECT_EQ(Lkpoin_pointSegment({0, 0}, {1, 0}, {0.0009, 0.0009}, 1e-3).code, SegmentCode::Between);
    EXPECT_EQ(Lkpoin_pointSegment({0, 0}, {1, 0}, {0.0005, 0.0005}, 1e-3).code, SegmentCode::AtFirstEnd);
}

TEST(PointAndSegment, GivesThreeOutcomesToThoseWhoNeedNoMore) {
    using enum SegmentCode;
    // Both ends and a segment shrunk to a point become `AtEnd`. A point beyond an end is `Off`,
    // although it lies on the line.
    const std::pair<SegmentCode, SegmentPosition> cases[] = {
        {BeyondAnEnd, SegmentPosition::Off},      {Off, SegmentPosition::Off},
        {NoLength, SegmentPosition::Off},         {Between, SegmentPosition::Between},
        {AtFirstEnd, SegmentPosition::AtEnd},     {AtSecondEnd, SegmentPosition::AtEnd},
        {AtPointSegment, SegmentPosition::AtEnd},
    };
    for (const auto& [code, position] : cases)
        EXPECT_EQ(positionOf(code), position) << static_cast<int>(code);
}

TEST(PerpendicularFoot, SnapsLinesThatHardlyLean) {
    // A line that leans less than 0.0001 is taken as vertical or horizontal through its first
    // point, so the foot gets that point's coordinate exactly. In the sixth case the lean of
    // 0.0002 is kept, and the foot moves to 0.0001 at half height.
    const struct {
        Point from, to, point, foot;
    } cases[] = {
        {{0, 0}, {2, 2}, {2, 0}, {1, 1}},
        {{1, 0}, {1, 3}, {5, 2}, {1, 2}},
        {{0, 1}, {4, 1}, {3, 7}, {3, 1}},             // horizontal
        {{0, 0}, {0.00009, 1}, {0.3, 0.5}, {0, 0.5}}, // leans less than 0.1 mm: vertical through the first point
        {{0, 0}, {1, 0.00009}, {0.5, 0.3}, {0.5, 0}}, // horizontal likewise
        {{0, 0}, {0.0002, 1}, {1.0001, 0.4998}, {0.0001, 0.5}}, // leans more
        {{2, 3}, {2.00005, 3.00005}, {7, 7}, {2, 3}},           // no run either way
    };
    for (const auto& [from, to, point, foot] : cases) {
        const Point found = Lkpoin_foot(from, to, point);
        EXPECT_NEAR(found.y, foot.y, 1e-9) << point.y << ' ' << point.z;
        EXPECT_NEAR(found.z, foot.z, 1e-9) << point.y << ' ' << point.z;
    }
    // Compared exactly: the function must return the `float` value, not a more precise one.
    EXPECT_EQ(Lkpoin_pi(), 3.1415927F);
}

TEST(LineDistance, IsSignedWhicheverWayTheLineRuns) {
    // The sign tells the side, not the direction of the line: a point at 5 beside a vertical line
    // at 2 gives 2 - 5 = -3. The sloping line gives +4 from either end.
    EXPECT_DOUBLE_EQ(Prienik_lineDistance({2, 0}, {2, 1}, {5, 0}), -3);
    EXPECT_DOUBLE_EQ(Prienik_lineDistance({0, 0}, {4, 3}, {0, 5}), 4);
    EXPECT_DOUBLE_EQ(Prienik_lineDistance({4, 3}, {0, 0}, {0, 5}), 4);
    EXPECT_DOUBLE_EQ(Prienik_lineDistance({2, 0}, {2.000005, 1}, {5, 0}), -3) << "as good as vertical";
}

TEST(OutlineRelation, IsTheSameInEitherOrder) {
    using enum OutlineRelation;
    // `overlap` is what `Prienik` must say, `pair` what `TESTMEHR_pairRelation` must say. They
    // part where outlines touch: `Prienik` tells contact from within, and calls outlines that meet
    // from outside `Apart`, while the pair relation has `Touching` for both.
    struct Case {
        const char* name;
        Outline other;
        OutlineRelation overlap;
        OutlineRelation pair;
    };
    const Outline square = rectangle(0, 0, 1, 1);
    // The rounding cases cross the edge by 2e-7 and 5e-7 and must still count as contact; a real
    // gap of 0.001 must not.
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
        // Because both orders give the same value, `Inside` does not say which of the two outlines
        // lies within the other.
        EXPECT_EQ(Prienik(square, item.other), item.overlap);
        EXPECT_EQ(Prienik(item.other, square), item.overlap);
        EXPECT_EQ(TESTMEHR_pairRelation(square, item.other), item.pair);
    }
}

TEST(Connectivity, FollowsContactsInAnyOrder) {
    // Places unit squares side by side, so two of them touch when their places differ by 1.
    const auto squaresAt = [](std::initializer_list<double> places) {
        std::vector<Outline> outlines;
        for (const double y : places)
            outlines.push_back(rectangle(y, 0, 1, 1));
        return TESTMEHR_checkParts(outlines);
    };
    EXPECT_EQ(squaresAt({}), Cohesion::OneBody);
    EXPECT_EQ(squaresAt({0}), Cohesion::OneBody);
    // The chain 0 to 4 is listed out of order, so contacts have to be followed through parts that
    // come later. In the next case 0 and 1 touch, as do 3 and 4, but nothing fills the place at 2.
    // No parts or a single one count as one body.
    EXPECT_EQ(squaresAt({1, 4, 3, 0, 2}), Cohesion::OneBody);
    EXPECT_EQ(squaresAt({0, 3, 1, 4}), Cohesion::Separate);
}

TEST(ElementDisplay, FollowsTheNearestKnownFactorOnly) {
    ElementDisplay display;
    Qs_abmes(display, 99.6F);
    EXPECT_EQ(display, (ElementDisplay{"f6.2", "f7.3", "f8.3", 2, 99.6F}));
    // The same display is passed again, and after the second call only its last field differs.
    Qs_abmes(display, 10);
    EXPECT_EQ(display, (ElementDisplay{"f6.2", "f7.3", "f8.3", 2, 10}));
}

} // namespace
} // namespace vx
