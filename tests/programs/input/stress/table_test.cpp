// Typing load cases, stress points and cut lines, and keeping them in step with the section.
#include "programs/input/record/input_record.h"
#include "tests/programs/input/stress/stress_fixture.h"
#include "tests/support/profiles/sample_profiles.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using test::rectanglePart;
using testing::ElementsAre;
using LoadCaseMask = test::StressFixture;
using PointMask = test::StressFixture;
using CutLineMask = test::StressFixture;

TEST(SyncPoints, FollowsTheElements) {
    using enum ElementChange;
    // Points and cut lines start on elements 2, 3, 3 and 5, and each case names the elements
    // wanted afterwards. Deleting 3 drops both entries on it and moves 5 down to 4; inserting at 3
    // moves 3 to 4 and 5 to 6; reshaping 3 drops its entries without renumbering. The load case
    // survives all four changes.
    const std::vector<std::tuple<ElementChange, int, std::vector<int>>> cases{
        {AllReplaced, 0, {}}, {Reshaped, 3, {2, 5}}, {Deleted, 3, {2, 4}}, {Inserted, 3, {2, 4, 4, 6}}};
    for (const auto& [change, element, wanted] : cases) {
        StressInput stress{{LoadCase{1}}, {{2}, {3}, {3}, {5}}, {{2}, {3}, {3}, {5}}};
        Qs_m2b_syncPoints(stress, change, element);
        StressInput expected{.loadCases = {LoadCase{1}}};
        for (const int number : wanted) {
            expected.points.push_back({number});
            expected.cutLines.push_back({number});
        }
        EXPECT_EQ(stress, expected) << static_cast<int>(change);
    }
}

TEST(SyncPoints, KeepWhatStillLiesOnTheSteelWithTheElementThatHoldsIt) {
    using test::samplePlate;
    const ThinElement web = samplePlate(0.3F, 0.01F, 'Z'), upper = samplePlate(0.1F, 0.012F, 'Y', 0.055F, -0.144F),
                      lower = samplePlate(0.1F, 0.012F, 'Y', 0.055F, 0.144F);
    SectionInput input;
    input.options.setSolid(false);
    input.thin.kind = ThinKind::Plates;
    input.thin.plates = {web, lower}; // the upper flange is deleted
    const StressPoint onUpper{2, {0.105F, -0.15F}}, onLower{3, {0.105F, 0.15F}}, onWeb{1, {0, 0.1F}};
    const CutLine cut{1, CutKind::AtPoint, {0, 0}}, searchUpper{2, CutKind::Search}, searchLower{3, CutKind::Search};
    const StressInput kept{.points = {onUpper, onLower, onWeb}, .cutLines = {cut, searchUpper, searchLower}};

    // The kept entries still count the elements as in the old list of web, upper and lower, which
    // is why that list is passed along, while the input already holds only web and lower. The
    // lower flange moves from 3 to 2, so its point and its search follow; the entries of the upper
    // flange have no steel left and are counted as dropped.
    const DroppedEntries dropped = Qs_m2b_keepOnMaterial(input, kept, std::vector{web, upper, lower});
    EXPECT_THAT(input.stress.points, ElementsAre(StressPoint{2, onLower.at}, onWeb));
    EXPECT_THAT(input.stress.cutLines, ElementsAre(cut, CutLine{2, CutKind::Search}));
    EXPECT_EQ(dropped.points, 1);
    EXPECT_EQ(dropped.cutLines, 1);
}

TEST_F(LoadCaseMask, TakesTheMomentsBeforeTheShearForcesAndTheShareInPerCent) {
    useThin(ThinKind::Rolled, {test::sampleProfile(ShapeKind::I)});
    user.expect("[kNm²]").keys("{F1}").expect("Wölbbimoment").keys("{Enter}");
    user.keys("-1{Enter}2{Enter}3{Enter}4{Enter}5{Enter}6{Enter}2.5{Enter}40{Enter}");
    // Tab takes over the value of the row above, so eight of them copy the first case. Up twice
    // then leads back to the seventh field.
    user.keys("{Tab*8}{Up*2}5{Enter}").then(textAt(9, 75, " 40")).keys("{PgDn}{Enter}");
    EXPECT_EQ(run(Qs_m3), FieldExit::PageDown);
    // The typed order 2, 3, 4, 5 reappears as 4, 5, 2, 3, because LoadCase holds the shear forces
    // ahead of the moments. The last field is typed as a share but stored as an amount: 40 % of
    // 2.5 is 1, and when the copied case gets 5 its share stays 40 %, which makes 2.
    EXPECT_THAT(stress.loadCases, ElementsAre(LoadCase{-1, 4, 5, 2, 3, 6, 2.5F, 1}, LoadCase{-1, 4, 5, 2, 3, 6, 5, 2}));
}

TEST_F(LoadCaseMask, ASolidSectionHasFiveForcesInTheChosenUnit) {
    input.options.setForceUnit(ForceUnit::Newton);
    user.expect("[Nm]").then([&] { EXPECT_FALSE(user.shows("Mt")); });
    // The first Enter confirms 1500 and three more pass the empty fields, so 250 lands in the
    // fifth. Both are typed in newtons and stored in kilonewtons.
    user.keys("1500{Enter*4}250{Enter}").then(cursorAt(9, 7)).keys("{PgUp}{PgUp}");
    EXPECT_EQ(run(Qs_m3), FieldExit::PageUp);
    EXPECT_THAT(stress.loadCases, ElementsAre(LoadCase{.normalForce = 1.5F, .shearZ = 0.25F}));
}

TEST_F(LoadCaseMask, TheNextEmptyRowAppearsWhenANewCaseIsCompletedWithEnter) {
    stress.loadCases = {{.normalForce = 3}};
    // Down leaves the last field without completing the case, so there is no third row yet and the
    // cursor goes to the status row. Up returns to that field, where 5 and Enter complete the
    // case.
    user.then(textAt(9, 4, " 2")).click(9, 7).keys("1{Enter}").then(textAt(10, 4, "  ")).keys("{Enter*3}{Down}");
    user.then(cursorAt(statusRow, 76)).keys("{Up}").then(cursorAt(9, 47)).keys("5{Enter}");
    user.then(cursorAt(10, 7)).then(textAt(10, 4, " 3")).keys("{Esc}");
    EXPECT_EQ(run(Qs_m3), FieldExit::Escape);
    EXPECT_THAT(stress.loadCases, ElementsAre(LoadCase{.normalForce = 3}, LoadCase{.normalForce = 1, .shearZ = 5}));

    stress.loadCases.clear(); // deleting the only case leaves its row empty, to be typed into again
    user.keys("1{Enter}").then(textAt(9, 4, "  ")).keys("{Alt+s}").then(cursorAt(8, 7)).keys("2{Enter*4}{Esc}");
    run(Qs_m3);
    EXPECT_THAT(stress.loadCases, ElementsAre(LoadCase{.normalForce = 2}));
}

TEST_F(LoadCaseMask, ACaseWithoutLoadIsRefusedAtItsEndAndOnLeaving) {
    stress.loadCases = {{.shearZ = 7}};
    user.keys("{Down*4}0{Enter}");
    // The refused zero is not stored, so the 7 remains. Alt+e then inserts an empty case, which
    // blocks leaving until Alt+s deletes it.
    refused("alle Schnittgrößen 0").then(cursorAt(8, 7)).keys("{Alt+e}{PgDn}{Enter}");
    refused("alle Schnittgrößen 0").keys("{Alt+s}{PgDn}{Enter}");
    run(Qs_m3);
    EXPECT_THAT(stress.loadCases, ElementsAre(LoadCase{.shearZ = 7}));
}

TEST_F(LoadCaseMask, HoldsFourteenCases) {
    stress.loadCases.assign(13, {1});
    user.click(21, 7).keys("2{Enter*5}").then(cursorAt(statusRow, 76)).keys("{Alt+e}");
    refused("Tabelle ist voll").keys("{Esc}");
    EXPECT_EQ(run(Qs_m3), FieldExit::Escape);
    EXPECT_EQ(stress.loadCases.size(), 14U);
}

TEST_F(PointMask, RefusesWhatCannotBeAPointOfTheSection) {
    user.expect("[cm]").keys("{F1}").expect("bis zu 20 Stellen").keys("{Enter}2{Enter}");
    refused("gibt es nicht").then([&] { EXPECT_TRUE(stress.points.empty()); }).keys("1{Enter}40.02{Enter}");
    refused("außerhalb").keys("12.5{Enter}-0.02{Enter}");
    // An edge belongs to the element, so z = 60 is taken. Three Tabs then copy the first row and
    // so make the same point again; typing 30 replaces only its z.
    refused("außerhalb").keys("60{Enter}{Tab*3}");
    refused("denselben Punkt").keys("30{Enter}{PgDn}{Enter}");
    EXPECT_EQ(run(Qs_m4), FieldExit::PageDown);
    EXPECT_THAT(stress.points, ElementsAre(StressPoint{1, {0.125F, 0.6F}}, StressPoint{1, {0.125F, 0.3F}}));
}

TEST_F(PointMask, LetsTheUserGoOnOnlyWithDistinctPointsOnTheirElements) {
    useSolid({rectanglePart({}, 0.4F, 0.6F), rectanglePart({0.4F, 0}, 0.4F, 0.2F)});
    stress.points = {{1, {0.1F, 0.5F}}, {2, {0.1F, 0.5F}}};
    user.keys("{PgDn}{Enter}");
    // Equal coordinates are refused although the element numbers differ. With the first row
    // deleted, the point of element 2 remains, and its y = 0.1 falls short of that element, which
    // begins at 0.4.
    refused("denselben Punkt").keys("{Alt+s}{PgDn}{Enter}");
    user.then(textAt(22, 17, "die Koordinaten y, z der Punkte auf Element")).then(textAt(22, 61, "  2."));
    refused("weder in seinem Element").then(cursorAt(7, 9)).keys("{PgUp}");
    EXPECT_EQ(run(Qs_m4), FieldExit::PageUp);
}

TEST_F(PointMask, TheNextEmptyRowAppearsWhenAStartedPointIsCompletedWithEnterOnItsZ) {
    const auto rowNumber = [&](int row, const char* number) { return textAt(6 + row, 4, number); };
    user.keys("1{Enter}12.5{Enter}").then(rowNumber(2, "  ")).keys("x");
    user.then([&] { EXPECT_EQ(user.beeps(), 1) << "a letter is no number"; }).then(rowNumber(2, "  "));
    user.keys("99{Enter}");
    refused("außerhalb").then(rowNumber(2, "  ")).then(cursorAt(7, 22)).keys("30{Enter}");
    user.then(rowNumber(2, " 2")).then(cursorAt(8, 9)).keys("1{Enter}5{Enter}").then(rowNumber(3, "  ")).keys("{Esc}");
    EXPECT_EQ(run(Qs_m4), FieldExit::Escape);
    // The point that was started and left keeps what was typed.
    EXPECT_THAT(stress.points, ElementsAre(StressPoint{1, {0.125F, 0.3F}}, StressPoint{1, {0.05F, 0}}));
}

TEST_F(PointMask, AcceptsAFarCornerAndTheWallOfARing) {
    useSolid({rectanglePart({0.1F, 0}, 2.1F, 0.5F), test::ringPart({}, 0.1F, 0.08F)});
    // The corner is typed as 220 cm, while the part is given as a width of 2.1 m from 0.1 m on; in
    // floats the two need not agree to the last bit. The wall of the ring runs from 4 to 5 cm.
    user.keys("1{Enter}220{Enter}50{Enter}2{Enter}4.5{Enter}0{Enter}{PgDn}{Enter}");
    EXPECT_EQ(run(Qs_m4), FieldExit::PageDown);
}

TEST_F(PointMask, TakesAPointOnTheSteelAsItIsDrawnAndNamesTheElementOfOneBesideIt) {
    // I100, in cm: row 1 lies in a root fillet, row 2 5 mm beyond the inner face of the lower flange.
    useThin(ThinKind::Rolled, {test::sampleProfile(ShapeKind::I)});
    user.keys("1{Enter}0.28{Enter}4.13{Enter}1{Enter}2{Enter}3.93{Enter}{PgDn}{Enter}");
    user.then(textAt(22, 61, "  1."));
    refused("weder in seinem Element").keys("{Up}{Alt+s}{PgDn}{Enter}");
    EXPECT_EQ(run(Qs_m4), FieldExit::PageDown);
    ASSERT_EQ(stress.points.size(), 1U);
    EXPECT_NEAR(stress.points[0].at.z, 0.0413, 1e-7);
}

TEST_F(PointMask, TakesAPointOnACircleAsOnTheCircle) {
    useSolid({test::circlePart({}, 0.5F, Material::Concrete)});
    // The root of 11.18² + 22.36² is 24.9992, so with two decimals the point misses the circle by
    // about 0.008 mm.
    user.keys("1{Enter}11.18{Enter}22.36{Enter}{PgDn}{Enter}"); // r = 25.00 cm
    EXPECT_EQ(run(Qs_m4), FieldExit::PageDown);
    EXPECT_THAT(stress.points, ElementsAre(StressPoint{1, {0.1118F, 0.2236F}}));
}

TEST_F(PointMask, EnterKeepsTheHiddenDigitsOfAPointOnACurve) {
    useSolid({test::circlePart({}, 0.1F, Material::Concrete)});
    const StressPoint onEdge{1, {0.0353553F, 0.0353553F}}; // shown as 3.54, which lies outside
    stress.points = {onEdge};
    // Enter on an unchanged field must not read back the digits shown: 3.54 cm in both directions
    // gives a radius of 5.006 cm, outside the circle of 5 cm.
    user.keys("{Enter*3}{PgDn}{Enter}");
    run(Qs_m4);
    EXPECT_THAT(stress.points, ElementsAre(onEdge));
}

TEST_F(CutLineMask, ASolidSectionHasTwoWidthsThatAreStoredAsTyped) {
    user.expect("[cm]    [cm]")
        .expect("bz")
        .keys("{F1}")
        .expect("Immer in mm")
        .keys("{Enter}1{Enter}{Enter}20{Enter}30{Enter}-1{Enter}");
    refused("Schnittbreiten").keys("2.5{Enter}600{Enter}{PgDn}{Enter}");
    EXPECT_EQ(run(Qs_m5), FieldExit::PageDown);
    EXPECT_THAT(stress.cutLines, ElementsAre(CutLine{1, CutKind::AtPoint, {0.2F, 0.3F}, 2.5F, 600}));
}

TEST_F(CutLineMask, ASearchHidesItsPointWhichIsNeitherLostNorChecked) {
    useThin(ThinKind::Rolled, {test::sampleProfile(ShapeKind::I)});
    stress.cutLines = {{1, CutKind::AtPoint, {0, 0.01F}, 4.5F}};
    user.expect("[cm]    [cm]")
        .expect("Dicke t")
        .keys("{F1}{Enter}{Enter}j{Enter}")
        .then(textAt(7, 12, "J" + std::string(28, ' ')));
    // The second line gets the very point that row 1 hides, y = 0 and z = 1 cm, and no duplicate
    // is reported. A click on the kind switches it: the first one shows the point and the width
    // again, the second hides them.
    user.keys("{Enter}{Enter}0{Enter}1{Enter}{Enter}").then(cursorAt(9, 8)).click(7, 12);
    user.then(cursorAt(7, 15)).then(textAt(7, 23, "   1.00       4.5")).click(7, 12).keys("{PgDn}{Enter}");
    EXPECT_EQ(run(Qs_m5), FieldExit::PageDown);
    EXPECT_THAT(stress.cutLines,
                ElementsAre(CutLine{1, CutKind::Search, {0, 0.01F}, 4.5F}, CutLine{1, CutKind::AtPoint, {0, 0.01F}}));
}

TEST_F(CutLineMask, TheNextEmptyRowAppearsWhenAStartedLineIsCompletedWithEnterOnItsLastField) {
    const auto rowNumber = [&](int row, const char* number) { return textAt(6 + row, 4, number); };
    user.keys("1{Enter}{Enter}20{Enter}30{Enter}2.5{Enter}").then(rowNumber(2, "  ")).keys("-1{Enter}");
    refused("Schnittbreiten").then(rowNumber(2, "  ")).then(cursorAt(7, 38)).keys("6{Enter}");
    // A search shows no point and no widths: its kind is its last field.
    user.then(rowNumber(2, " 2")).then(cursorAt(8, 8)).keys("1{Enter}j{Enter}");
    user.then(rowNumber(3, " 3")).then(cursorAt(9, 8)).keys("1{Enter}").then(rowNumber(4, "  ")).keys("{Esc}");
    EXPECT_EQ(run(Qs_m5), FieldExit::Escape);
    EXPECT_THAT(stress.cutLines, ElementsAre(CutLine{1, CutKind::AtPoint, {0.2F, 0.3F}, 2.5F, 6},
                                             CutLine{1, CutKind::Search}, CutLine{1}));
}

TEST_F(CutLineMask, AnElementIsSearchedOnce) {
    useSolid({rectanglePart({}, 0.4F, 0.6F), rectanglePart({0.4F, 0}, 0.4F, 0.2F)});
    user.keys("1{Enter}j{Enter}1{Enter}j{Enter}");
    // Either field can complete a second search of element 1: the kind in the first refusal, the
    // element number in the next. The refused 1 is not stored, so row 2 keeps element 2.
    refused("schon in einer anderen Zeile").click(8, 8).keys("2{Enter}j{Enter}").click(8, 8).keys("1{Enter}");
    refused("schon in einer anderen Zeile").keys("{Esc}");
    run(Qs_m5);
    EXPECT_THAT(stress.cutLines, ElementsAre(CutLine{1, CutKind::Search}, CutLine{2, CutKind::Search}));
}

TEST_F(CutLineMask, RandomInputLeavesAReadableRecord) {
    for (const auto mask : {Qs_m3, Qs_m4, Qs_m5}) {
        user.random(7, 1500);
        // A random key may leave the mask, so it is run again and again until the script is used
        // up, and ScriptEnded is the expected way out of the loop. The three masks work on one
        // input, so each later one starts from what the earlier ones left.
        EXPECT_THROW(for (;;) run(mask), window::ScriptEnded);
        EXPECT_EQ(parseInputRecord(writeInputRecord(input)).stress, stress);
    }
}

} // namespace
} // namespace vx
