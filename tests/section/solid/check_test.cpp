// Outlines of solid parts, the check of each part, and the check of their arrangement.
#include "section/solid/part_check.h"
#include "section/solid/part_outline.h"
#include "section/solid/section_check.h"
#include "tests/support/solid/solid_parts.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using enum SolidMessage;
using enum SolidShape;
using test::circlePart;
using test::rectanglePart;
using test::ringPart;

TEST(PartOutline, IsClosedAndDensifiedUnlessRound) {
    const Outline rectangle = Typ_koor_outline(rectanglePart({1, 2}, 0.3F, 0.5F));
    // Four edges of six steps each, plus the first point again at the end. The assertion also
    // guards the comparison below, which reads four points of the outline without knowing its
    // length.
    ASSERT_EQ(rectangle.size(), 25U);
    // The extra points sit close to the corners and around the middle of an edge: 0.0015 is 0.5
    // percent of the width 0.3, and 1.15 is the middle.
    const Polygon start{{1, 2}, {1.0015, 2}, {1.1485, 2}, {1.15, 2}};
    EXPECT_TRUE(std::equal(start.begin(), start.end(), rectangle.begin(), coincide));
    EXPECT_EQ(rectangle.back(), rectangle.front());

    // The third dimension, 0, puts the arm level with the end of the web. One of the tee's eight
    // corners then falls on another, and seven edges remain to be divided.
    const SolidPart angle{.shape = TeeLeft, .dimensions = {1, 0.2F, 0, 0.5F, 0.2F}};
    EXPECT_EQ(Typ_koor_outline(angle).size(), 6U * 7 + 1) << "the flush arm's corner counts once";

    // A circle has 24 steps of 15 degrees and a closing point. Point 6 is therefore at 90 degrees,
    // one outer radius of 0.2 from the centre in z, and the inner circle starts at its own radius
    // of 0.1 in y.
    const SolidPart ring = ringPart({1, 2}, 0.4F, 0.2F);
    EXPECT_EQ(Typ_koor_outline(ring).size(), 25U);
    EXPECT_TRUE(coincide(Typ_koor_outline(ring)[6], {1, 2.2}));
    EXPECT_TRUE(coincide(Typ_koor_outline(ring, RingCircle::Inner)[0], {1.1, 2}));
    EXPECT_EQ(Typ_koor_outline({.shape = RegularPolygon, .dimensions = {6, 1, 1}}).size(), 7U);
}

TEST(PartCheck, PassesSoundPartsAndMissesNoNegativeDimension) {
    for (const SolidPart& part : test::partOfEveryShape()) {
        EXPECT_EQ(checkPart(part), std::nullopt) << static_cast<int>(part.shape);
        // The third value of a regular polygon is no length, so the walk stops before it.
        const int lengths = part.shape == RegularPolygon ? 2 : compute::shapeDimensionCount;
        // The walk ends at the first dimension that is 0, which is how it learns how many a shape
        // uses. A sample part with a 0 between its dimensions would leave the later ones untested.
        for (int number = 1; number <= lengths && part.dimension(number) != 0; ++number) {
            // A fresh copy each time keeps one broken dimension from hiding the next.
            SolidPart broken = part;
            broken.dimension(number) = -0.001F;
            EXPECT_NE(checkPart(broken), std::nullopt) << static_cast<int>(part.shape) << " D" << number;
        }
    }
}

TEST(PartCheck, NamesTheMessageAndTheFieldToReturnTo) {
    // Each case changes one dimension of the sound sample part of its shape, so the complaint can
    // come from nothing else.
    struct Case {
        SolidShape shape;
        int dimension;
        float value;
        std::optional<PartComplaint> expected;
    };
    // The number after a message is the position of a field counted from 0, and it does not follow
    // from the dimension's number: dimension 1 of a double tee leads to field 4. Several cases
    // mark a limit from both sides. A length of 1e-5 passes and 9e-6 does not; an arm offset of
    // 0.6 passes and 0.601 does not. A bore as wide as its ring is refused too, so equality counts
    // as too wide.
    const Case cases[] = {
        {Rectangle, 2, 9e-6F, {{NotPositive, 1}}},
        {Rectangle, 2, 1e-5F, {}},
        {TeeTop, 3, 0.8F, {{FlangesTooThick, 2}}},
        {TeeBottom, 4, 0.3F, {{FlangeTooNarrow, 3}}},
        {DoubleTee, 1, 0.4F, {{FlangesTooThick, 4}}},
        {DoubleTee, 6, 0.2F, {{FlangeTooNarrow, 5}}},
        {Ring, 2, 0.1F, {{BoreTooWide, 1}}},
        {TeeRight, 5, 0.8F, {{ArmTooThick, 1}}},
        {TeeRight, 3, 0, {}},
        {TeeLeft, 3, 0.6F, {}},
        {TeeLeft, 3, 0.601F, {{ArmOutsideWeb, 2}}},
        {Cross, 6, 0.76F, {{ArmOutsideWeb, 3}}},
        {DoubleCross, 3, 1.6F, {{DistanceTooLarge, 4}}},
        {DoubleCross, 5, 1.5F, {{ArmOutsideWeb, 6}}},
        {DoubleCross, 14, 1.2F, {{ArmsTooThick, 7}}},
        {DoubleCross, 9, 1.08F, {{ArmsTouch, 10}}},
        {RegularPolygon, 1, 2, {{TooFewCorners, 0}}},
    };
    for (const Case& item : cases) {
        // The shape's code serves as the index, so the sample parts must stay in the order of the
        // enumeration.
        SolidPart part = test::partOfEveryShape()[static_cast<std::size_t>(item.shape)];
        part.dimension(item.dimension) = item.value;
        EXPECT_EQ(checkPart(part), item.expected) << static_cast<int>(item.shape) << " D" << item.dimension;
    }
}

TEST(PolygonCheck, RefusesWhatIsNoSimpleArea) {
    // Coinciding points are named by their numbers counted from 1, here 2 and 4, which are 5 µm
    // apart. A point that comes as near to an edge is accepted, but at 0.05 µm it counts as
    // touching. `NoArea` also covers an edge that runs back along its neighbour, as from {0.5, 0}
    // to {0, 0} over the first edge, although that outline encloses 0.25. In the case with 0.1F,
    // the third edge meets the upright first one at z = 0.3 + 0.6 * 0.1 = 0.36.
    const std::pair<Polygon, std::optional<PartComplaint>> cases[] = {
        {{{0, 0}, {1, 0}, {0, 1}}, {}},
        {{{1, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}, {0, 0}}, {}},
        {{{0, 0}, {1, 0}}, {{TooFewPoints}}},
        {{{0, 0}, {1, 0}, {1, 1}, {1, 0.000005}}, {{PointsCoincide, 0, 2, 4}}},
        {{{0, 0}, {1, 0}, {1, 1}, {0.5, 0}}, {{NoArea}}},
        {{{0, 0}, {1, 0}, {2, 0}}, {{NoArea}}},
        {{{1, 0}, {2, 0}, {0, 0}}, {{NoArea}}},
        {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, {{EdgesCross}}},
        {{{0.1F, 0}, {0.1F, 1}, {0.5F, 0.6F}, {0, 0.3F}}, {{EdgesCross}}},
        {{{0, 0}, {4, 0}, {4, 4}, {3, 4}, {2, 0}, {1, 4}, {0, 4}}, {{EdgesCross}}},
        {{{0, 0}, {4, 0}, {4, 4}, {3, 4}, {2, 0.000005}, {1, 4}, {0, 4}}, {}}, // the notch stops 5 µm short
        {{{0, 0}, {4, 0}, {4, 4}, {3, 4}, {2, 0.00000005}, {1, 4}, {0, 4}}, {{EdgesCross}}},
        {{{0, 0}, {1, 0}, {1, 1}, {0.5, 0.000008}}, {}}, // the last edge comes back 8 µm beside the first
        {{{0, 0}, {2, 0}, {1, 0}, {3, 0}}, {{NoArea}}},  // back and forth along one line
        {{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, -1}, {0, -1}}, {{EdgesCross}}}, // edge 4 passes through edge 1
    };
    // The cases carry no names, so a failure is identified by its last corner.
    for (const auto& [corners, expected] : cases)
        EXPECT_EQ(Dic_poly_check(corners), expected) << "case with " << corners.back().y << ' ' << corners.back().z;
}

TEST(PolygonCheck, TakesAnEndForOnAnEdgeWithinItsBoxWidenedByATenthOfAMicrometre) {
    // The widening of 1e-7 gives even an upright edge a box with some width: 0.00000009 beside it
    // is inside, 0.0000002 is not. In the last two cases y runs from 5e-8 - 1e-7 = -5e-8 to 0 +
    // 1e-7, which takes in 9e-8 but not -9e-8. A box widened evenly about both ends would hold
    // both points.
    const struct {
        Point from, to, point;
        bool inBox;
    } cases[] = {
        {{0, 0}, {1, 2}, {0.5, 1}, true},
        {{1, 2}, {0, 0}, {0.5, 1}, true},
        {{0, 0}, {1, 2}, {1.00000009, 2.00000009}, true},
        {{0, 0}, {1, 2}, {1.0000002, 1}, false},
        {{0, 0}, {1, 2}, {0.5, -0.0000002}, false},
        {{0, 0}, {0, 2}, {0.00000009, 1}, true},
        {{0, 0}, {0, 2}, {-0.0000002, 1}, false},
        {{0.00000005, 0}, {0, 2}, {0.00000009, 1}, true},   // ends closer than the widening: from the first end less it
        {{0.00000005, 0}, {0, 2}, {-0.00000009, 1}, false}, // to the second end plus it
    };
    for (const auto& [from, to, point, inBox] : cases)
        EXPECT_EQ(Dic_poly_pointInEdgeBox(from, to, point), inBox) << point.y << ' ' << point.z;
}

TEST(ArrangementCheck, ReportsTheFirstBrokenRule) {
    using enum Material;
    // The number in a complaint counts parts from 1. If two parts clash, it is the earlier one in
    // the list; if the parts do not hang together, it is one more than their count, as no single
    // part is to blame.
    struct Case {
        const char* name;
        std::vector<SolidPart> parts;
        std::optional<SectionComplaint> expected;
    };
    // The cases build on this beam, which reaches to y = 1.3 and z = 0.5. A neighbour at z = 0.5
    // touches it, one at 0.501 is apart, and one at 0.499 overlaps it by 1 mm.
    const SolidPart beam = rectanglePart({0, 0}, 1.3F, 0.5F);
    const SolidPart hole = rectanglePart({0.2F, 0.1F}, 0.4F, 0.3F, Hole);
    const SolidPart duct = ringPart({1, 0.25F}, 0.2F, 0.1F);
    // Touching at a single corner is enough to connect concrete, but reinforcement in between does
    // not connect it. The part in "twice" starts at another corner than the beam, so the same area
    // has to be recognised by its geometry and not by equal lists of points. The two cases with
    // steel across a bore swap the order of the parts and still expect 2, the earlier of the pair
    // each time.
    const Case cases[] = {
        {"sharing an edge", {beam, rectanglePart({0.4F, 0.5F}, 0.3F, 1)}, {}},
        {"sharing a corner", {beam, rectanglePart({1.3F, 0.5F}, 0.3F, 1)}, {}},
        {"1 mm apart", {beam, rectanglePart({0.4F, 0.501F}, 0.3F, 1)}, {{NotConnected, 3}}},
        {"joined by steel only",
         {beam, rectanglePart({0, 0.5F}, 1, 0.1F, Reinforcement), rectanglePart({0, 0.6F}, 1, 1)},
         {{NotConnected, 4}}},
        {"overlapping", {beam, rectanglePart({0.4F, 0.499F}, 0.3F, 1)}, {{PartsOverlap, 1}}},
        {"twice", {beam, {.points = {{1.3F, 0}, {1.3F, 0.5F}, {0, 0.5F}, {0, 0}}}}, {{PartsOverlap, 1}}},
        {"nested", {rectanglePart({0.1F, 0.1F}, 0.2F, 0.2F), beam}, {{InsideSameMaterial, 1}}},
        {"inscribed",
         {rectanglePart({-0.5F, -0.5F}, 1, 1), {.shape = RegularPolygon, .dimensions = {4, 1, 1}}},
         {{InsideSameMaterial, 1}}},
        {"flush steel", {beam, rectanglePart({1.2F, 0.1F}, 0.1F, 0.2F, Reinforcement)}, {}},
        {"hole and duct", {beam, hole, duct, circlePart({1, 0.25F}, 0.05F, Reinforcement)}, {}},
        {"hole at the edge", {beam, rectanglePart({0, 0.1F}, 0.4F, 0.3F, Hole)}, {{HoleOutsideConcrete, 2}}},
        {"duct outside", {beam, ringPart({2, 2}, 0.2F, 0.1F)}, {{RingOutsideConcrete, 2}}},
        {"duct alone", {duct}, {{CavityMisplaced, 1}}},
        {"steel touching the hole",
         {beam, hole, rectanglePart({0.2F, 0.2F}, 0.1F, 0.1F, Reinforcement)},
         {{CavityTouched, 2}}},
        {"steel across the bore", {beam, duct, circlePart({1.05F, 0.25F}, 0.04F, Reinforcement)}, {{PartsOverlap, 2}}},
        {"steel across a later bore",
         {beam, circlePart({1.05F, 0.25F}, 0.04F, Reinforcement), duct},
         {{PartsOverlap, 2}}},
        {"concrete in a tendon", {beam, circlePart({0, 0}, 4, Tendon)}, {{CavityMisplaced, 2}}},
    };
    for (const Case& item : cases)
        EXPECT_EQ(checkArrangement({.parts = item.parts}), item.expected) << item.name;
}

} // namespace
} // namespace vx
