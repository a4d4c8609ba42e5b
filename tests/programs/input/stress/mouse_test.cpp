// Placing stress points and cut lines by clicks on the picture.
#include "programs/input/stress/elements.h"
#include "tests/programs/input/stress/stress_fixture.h"
#include "tests/support/profiles/sample_profiles.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using test::rectanglePart;
using test::samplePlate;
using test::sampleProfile;
using testing::ElementsAre;
using Mouse = test::StressFixture;

constexpr std::string_view mouseButton = "Punkte mit Maus";

// Stored coordinates are floats and the expected ones doubles, so 0.1F and 0.1 are compared with
// coincide() and only the element number exactly. The casts let a caller pass an integer 0, which
// the braces would otherwise refuse to narrow.
MATCHER_P3(IsAt, element, y, z, "") {
    return arg.element == element && coincide(arg.at.point(), {static_cast<double>(y), static_cast<double>(z)});
}

TEST_F(Mouse, OnlyItsButtonEndsThePlacement) {
    stress.points = {{1, {0.1F, 0.1F}}};
    user.click(mouseButton).keys("{Esc}{PgDn}").click(7, 9).click("Alle Punkte");
    clickOn({0.5, 0.3}).then([&] { EXPECT_EQ(user.beeps(), 3); }).click(mouseButton);
    user.then([&] { EXPECT_FALSE(user.shows("Alle Punkte")); }).keys("{Esc}");
    run(Qs_m4);
    EXPECT_THAT(stress.points, ElementsAre(IsAt(1, 0.1, 0.1)));
}

TEST_F(Mouse, ARectangleOffersTwentyFourPointsOfWhichTheTableTakesTwenty) {
    user.click(mouseButton);
    clickOn({0.2, 0.3}).click("Alle Punkte");
    refused("übrigen Punkte").click(mouseButton).keys("{PgDn}{Enter}");
    EXPECT_EQ(run(Qs_m4), FieldExit::PageDown);
    EXPECT_EQ(stress.points.size(), 20U);

    const Outline offered = elementOutline(input, 1);
    EXPECT_EQ(offered.size(), 24U + 1) << "the last point closes the outline";
    for (std::size_t index = 0; index < stress.points.size(); ++index)
        EXPECT_THAT(stress.points[index], IsAt(1, offered[index].y, offered[index].z));
}

TEST_F(Mouse, AClickTakesTheFirstPointWithinReachInTheOrderOfTheList) {
    // The rectangle's outline runs (0, 0), (0.2, 0), (0.4, 0), (0.4, 0.3), (0.4, 0.6), ... with points at 1 % and 99 %
    // of each half edge between them. The kept point lies 5 mm, two pixels, below the middle of the upper edge.
    stress.points = {{1, {0.2F, 0.005F}}};
    user.click(mouseButton);
    clickOn({0.2, 0.3});
    clickOn({0.2, 0}); // deselects the kept point, which comes first
    for (const Point corner : {Point{0, 0}, Point{0.4, 0}, Point{0.4, 0.6}, Point{0, 0.6}})
        clickOn(corner);
    user.click(mouseButton).keys("{Esc}");
    run(Qs_m4);
    // Only the corner (0, 0) is itself the first point within reach. At the others, the point at
    // 99 % of the half edge before the corner comes earlier in the list: 0.2 + 0.99 * 0.2 = 0.398,
    // 0.3 + 0.99 * 0.3 = 0.597, and 0.2 - 0.99 * 0.2 = 0.002.
    EXPECT_THAT(stress.points, ElementsAre(IsAt(1, 0, 0), IsAt(1, 0.398, 0), IsAt(1, 0.4, 0.597), IsAt(1, 0.002, 0.6)));
}

TEST_F(Mouse, KeepsTheOrderOfTheListAndCommitsOnAnotherElement) {
    useThin(ThinKind::Plates, {samplePlate(0.2F, 0.02F, 'Y', 0, -0.16F), samplePlate(0.3F, 0.01F, 'Z')});
    stress.points = {{2, {0, 0.1F}}, {2, {0, -0.1F}}, {2, {0, 0.05F}}};
    user.click(mouseButton);
    clickOn({0.05, -0.16});
    clickOn({0.1, -0.17});
    clickOn({0, -0.1});
    clickOn({0, -0.05}).then([&] { EXPECT_EQ(stress.points.back().element, 1); });
    // The markers on the two faces of the web are within reach of each other.
    clickOn({0.005, 0}).click(mouseButton).then(textAt(10, 14, "   0.50")).keys("{PgDn}{Enter}");
    run(Qs_m4);
    // The click on (0, -0.1) has taken out the second of the three kept points. The other two stay
    // in their order, and the new points follow in the order in which they were placed.
    EXPECT_THAT(stress.points, ElementsAre(IsAt(2, 0, 0.1), IsAt(2, 0, 0.05), IsAt(1, 0.1, -0.17), IsAt(2, 0.005, 0)));
}

TEST_F(Mouse, FindsTheElementThatIsDrawnUnderThePointer) {
    const auto expectElement = [&](Point click, int element) {
        stress.points.clear();
        user.click(mouseButton);
        // The keys are chosen when the script gets here, not when it is put together, because only
        // an element with more candidates than the table has room for brings up the message. Where
        // no element is found, the table stays empty and counts as 0.
        clickOn(click).click("Alle Punkte").then([&] { user.keys(user.shows("übrigen Punkte") ? "{Enter}" : ""); });
        user.click(mouseButton).keys("{PgDn}{Enter}");
        run(Qs_m4); // the final check passes: every candidate lies on its element
        EXPECT_EQ(stress.points.empty() ? 0 : stress.points.front().element, element) << click.y << ", " << click.z;
    };
    useSolid({rectanglePart({}, 0.4F, 0.6F), test::ringPart({0.2F, 0.45F}, 0.1F, 0.08F),
              test::circlePart({0.05F, 0.55F}, 0.012F, Material::Reinforcement),
              rectanglePart({0.1F, 0.1F}, 0.2F, 0.2F, Material::Hole)});
    // The ring has an outer radius of 5 cm and an inner one of 4 cm, so y = 0.2 + 0.045 is the
    // middle of its wall. The click on (0.2, 0.2) falls into the hole, which yields the rectangle
    // around it.
    expectElement({0.245, 0.45}, 2);
    expectElement({0.05, 0.55}, 3);
    expectElement({0.2, 0.2}, 1);

    useThin(ThinKind::Rolled, {sampleProfile(ShapeKind::I)});
    expectElement({0, 0.02}, 1);
    expectElement({0.015, 0}, 0);

    // This web is a fifth of a pixel thick.
    useThin(ThinKind::Plates, {samplePlate(1, 0.04F, 'Y', 0, -1.52F), samplePlate(3, 0.002F, 'Z', 0.123F)});
    expectElement({0.123, 0.7}, 2);

    useThin(ThinKind::Rows, {samplePlate(0.12F, 0.01F, 'Y', 0, -0.03F), sampleProfile(ShapeKind::I, 0, 0, 90)});
    // Turned by 90 degrees, the profile has its web along y, where the first click hits it. The
    // plate reaches to y = 0.06, so y = 0.055 lies on it but beyond the profile's half height of
    // 0.05.
    expectElement({0.02, 0}, 2);
    expectElement({0.055, -0.03}, 1);
}

TEST_F(Mouse, SearchesMoveToTheFrontAndKeptCutsKeepTheirWidths) {
    const CutLine cut{1, CutKind::AtPoint, {0.2F, 0.2F}, 350, 550};
    const CutLine search{1, CutKind::Search, {0.4F, 0.6F}, 1, 2};
    stress.cutLines = {cut, search};
    user.click("Mit Maus");
    clickOn({0.2, 0.45});
    clickOn({0, 0}).click("Mit Maus").keys("{PgDn}{Enter}");
    run(Qs_m5);
    // CutLine{} stands for the new line at the corner (0, 0), which has the default widths.
    EXPECT_THAT(stress.cutLines, ElementsAre(search, cut, CutLine{}));
}

TEST_F(Mouse, SearchesCountTowardsTheLimit) {
    stress.cutLines = {{1, CutKind::Search}};
    for (int line = 1; line < StressInput::maxCutLines; ++line)
        stress.cutLines.push_back({.at = {0.2F, 0.03F * static_cast<float>(line)}});
    user.click("Mit Maus");
    clickOn({0.1, 0.15});
    clickOn({0, 0});
    refused("ist voll");
    // A line already lies here, the one with z = 0.03 * 10, so this click takes it away and makes
    // room for the one at the corner.
    clickOn({0.2, 0.3});
    clickOn({0, 0}).click("Mit Maus").keys("{Esc}");
    run(Qs_m5);
    EXPECT_EQ(stress.cutLines.size(), 20U);
    EXPECT_EQ(stress.cutLines.back(), CutLine{});
}

} // namespace
} // namespace vx
