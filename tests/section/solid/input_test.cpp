// The part windows and the section check, as the user meets them with the shipped masks and help.
#include "framework/lists/choice_list.h"
#include "section/solid/shape_table.h"
#include "section/solid/solid_input.h"
#include "tests/support/console/console_test.h"
#include "tests/support/solid/solid_parts.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using enum SolidShape;
using test::rectanglePart;
using Points = std::vector<StoredPoint>;

// A test first queues what the user will do and see, then calls `edit`, which runs the window
// against that script. Keys queued after `edit` would come too late for it.
struct SolidInput : test::ConsoleTest {
    SolidInput() { useShippedData("sxverte"); }

    // The 7 is the section number that the window is expected to show.
    void edit(LengthUnit unit = LengthUnit::Centimetre) { Dic_fens(console, part, 7, unit); }

    /// Expects a message, and confirms it.
    window::ScriptedBackend& refused(std::string_view text) { return user.expect(text).keys("{Enter}"); }

    SolidPart part;
};

struct EveryShape : SolidInput, testing::WithParamInterface<int> {};

TEST_P(EveryShape, IsTypedInFromScratchAndLeavesTheScreenAsItWas) {
    const SolidPart wanted = test::partOfEveryShape()[static_cast<std::size_t>(GetParam())];
    // Rounding to whole centimetres hides the float's error, since 0.3F * 100 need not be exactly
    // 30. The sample parts must therefore have dimensions in whole centimetres.
    const auto centimetres = [](float metres) { return std::to_string(std::lround(metres * 100)) + "{Enter}"; };
    user.expect("QS-nummer :    7").keys("{F1}").expect("Einfügepunkt").keys("{Enter}");
    // The corner position is chosen by a click, so this shape cannot run through the loop over
    // typed fields. The 5 and 60 repeat the values of the sample part.
    if (wanted.shape == RegularPolygon) {
        user.click("B  Ecke").keys("5{Enter}60{Enter}");
    } else {
        // The shape table gives the order in which the window asks for the values, which can
        // differ from the numbering of the dimensions.
        for (const ShapeField& field : describe(wanted.shape).fields)
            user.keys(centimetres(wanted.dimension(field.dimension)));
        for (const StoredPoint point : wanted.points)
            user.keys(centimetres(point.y) + centimetres(point.z));
    }
    // After its last point a polygon still offers an empty row, so PgDn has to leave the list
    // before Enter can finish.
    user.keys(wanted.shape == FreePolygon ? "{PgDn}{Enter}" : "{Enter}");

    // Nothing but the shape is set beforehand, so every other value that matches has come from the
    // keys.
    part.shape = wanted.shape;
    edit();
    EXPECT_EQ(part, wanted);
    // The rows above the status row must be blank again, which shows as a run of line breaks at
    // the start of the screen's text.
    EXPECT_TRUE(user.screen().starts_with(std::string(statusRow - 1, '\n'))) << user.screen();
}

TEST_P(EveryShape, SurvivesRandomInputWithinItsLimits) {
    part = test::partOfEveryShape()[static_cast<std::size_t>(GetParam())];
    user.random(static_cast<unsigned>(GetParam()), 300);
    // The window is opened again whenever the random input closes it. The loop ends when the
    // script runs out and throws, which is why the checks stand in the handler.
    try {
        while (true)
            edit();
    } catch (const window::ScriptEnded&) {
        EXPECT_LE(std::ssize(part.points), maxPolygonPoints);
        EXPECT_THAT(part.dimensions, testing::Each(testing::Gt(-1e-5F)));
    }
}

// The end of the range is exclusive, so the codes run from 0 to one less than the count.
INSTANTIATE_TEST_SUITE_P(Codes, EveryShape, testing::Range(0, compute::solidShapeCount));

TEST_F(SolidInput, TheListOfMaterialsIsCurrentAfterwardsAndTakesNothingElse) {
    user.keys("{Esc}");
    edit();
    const ChoiceList list = rdpull(console.mask(), 1);
    EXPECT_TRUE(list.mustMatch);
    ASSERT_EQ(list.entries.size(), 4U);
    // The place in the list has to agree with the enumeration, whose values for these materials
    // start at 1.
    for (std::size_t entry = 0; entry < list.entries.size(); ++entry)
        EXPECT_EQ(materialOf(padded(list.entries[entry].code, 4)), static_cast<Material>(entry + 1));
}

TEST_F(SolidInput, ARefusedValueIsDroppedAndEscKeepsTheOthers) {
    part = {.shape = TeeTop, .dimensions = {0.8F, 0.3F, 0.2F, 1.2F}};
    // The first two entries go to dimensions 4 and 3. The 10 would then make the total height 0.1
    // m, less than the 0.125 m just entered, so the field falls back to 80.
    user.keys("150{Enter}12.5{Enter}10{Enter}");
    refused("Gesamthöhe").then(cursorAt(13, 28)).then(textAt(13, 28, "   80.00"));
    // Enter is what stores a value: the 90 left with Down and the 40 left with Esc do not appear
    // in the result.
    user.keys("90{Down}40{Esc}");
    edit();
    EXPECT_EQ(part, (SolidPart{.shape = TeeTop, .dimensions = {0.8F, 0.3F, 0.125F, 1.5F}}));
}

TEST_F(SolidInput, PageUpChecksOrGoesToThePageButton) {
    part = rectanglePart({}, 0, 0.5F);
    user.keys("{PgUp}");
    // The refusal puts the cursor on the field to correct. PgUp from there moves to the page
    // button without a second message.
    refused("größer als 0").then(cursorAt(18, 21));
    user.keys("{PgUp}").then(cursorAt(statusRow, 76)).keys("{Up}30{Enter}{PgUp}{PgUp}");
    edit();
    EXPECT_EQ(part, rectanglePart({}, 0.3F, 0.5F));
}

TEST_F(SolidInput, AFlushArmIsAcceptedInMillimetres) {
    part.shape = TeeRight;
    // Here 300 and 400 add up to exactly 700, so rounding in the conversion to metres must not
    // push the arm past the edge. A refused entry would be dropped and dimension 3 would not read
    // 0.4F.
    user.keys("300{Enter}700{Enter}400{Enter}500{Enter}200{Enter}{Enter}");
    edit(LengthUnit::Millimetre);
    EXPECT_EQ(part.dimension(3), 0.4F);
}

TEST_F(SolidInput, ARegularPolygonGetsItsCornersBeforeItsDiameter) {
    part = {.shape = RegularPolygon, .dimensions = {0, 0, 2}};
    // The 50 is typed while the number of corners is still 0, so it is refused and the cursor goes
    // to the corners. The part expected at the end has no 2 in its third dimension any more.
    user.keys("{Down}50{Enter}");
    refused("3 Ecken").then(cursorAt(7, 15)).keys("{Esc}");
    edit();
    EXPECT_EQ(part, SolidPart{.shape = RegularPolygon});
}

TEST_F(SolidInput, PolygonPointsAreDeletedInsertedAndMovedToTheOrigin) {
    part = {.insertion = {9, 9}, .points = {{1, 2}, {7, 7}, {3, 2}, {1, 5}}};
    user.keys("{Down*2}{Alt+s}").then([&] { EXPECT_EQ(part.points, (Points{{1, 2}, {3, 2}, {1, 5}})); });
    // Only z is typed for the inserted point, so its row must already hold y = 3. With z = 2 it
    // would repeat {3, 2}; with 5 it becomes {3, 5}. The shift then takes {1, 2} off every point
    // and leaves the insertion point alone.
    user.keys("{Down*2}{Alt+e}{Tab}2{Enter}");
    refused("schon ein anderer Punkt").keys("5{Enter}{Alt+u}{PgDn}{Enter}");
    edit(LengthUnit::Metre);
    EXPECT_EQ(part, (SolidPart{.insertion = {9, 9}, .points = {{0, 0}, {2, 0}, {2, 3}, {0, 3}}}));
}

TEST_F(SolidInput, TheNextEmptyRowOfThePointsAppearsWhenAStartedPointIsCompletedWithEnterOnItsZ) {
    part.points = {{0, 0}, {1, 0}};
    // The list of points starts in row 9 of the screen, with the numbers in column 12, y in column
    // 15 and z in column 25.
    const auto number = [&](int row, const char* shown) { return textAt(8 + row, 12, shown); };
    user.keys("{Down*4}1{Enter}").then(number(3, " 3")).then(number(4, "  ")).then(cursorAt(11, 25));
    // Leaving the half-typed point and coming back must not add a row. A z of 0 would repeat point
    // 2, so it is refused and no row appears; a z of 1 completes {1, 1}, and row 4 follows.
    user.keys("{Up*3}{Down*3}").then(cursorAt(11, 25)).then(number(4, "  ")).keys("0{Enter}");
    refused("schon ein anderer Punkt").then(number(4, "  ")).then(cursorAt(11, 25)).keys("1{Enter}");
    user.then(number(4, " 4")).then(cursorAt(12, 15)).keys("3{Enter}").then(number(5, "  "));
    // Deleting the point being completed brings the empty row back in its place.
    user.keys("{Alt+s}").then(number(4, " 4")).then(number(5, "  ")).then(cursorAt(12, 15));
    // The fourth point gets y = 2 and no z, and is kept as {2, 0}.
    user.keys("2{Enter}{PgUp}").then(cursorAt(9, 15)).then(number(5, "  ")).keys("{Esc}");
    edit(LengthUnit::Metre);
    EXPECT_EQ(part.points, (Points{{0, 0}, {1, 0}, {1, 1}, {2, 0}})) << "the started point keeps its y";
}

TEST_F(SolidInput, CoincidentPointsAreNamed) {
    part.points = {{0, 0}, {1, 0}, {1, 1}, {1, 0}};
    user.keys("{PgDn}{Enter}").then(textAt(21, 34, "Punkt   2")).then(textAt(22, 34, "Punkt   4"));
    user.keys(" {Esc}");
    edit();
}

TEST_F(SolidInput, AFullPolygonTakesNoFurtherPoint) {
    // Corners on a circle neither coincide nor cross, so the full polygon passes the check on
    // leaving and the refused insertion is the single message.
    for (const Point corner : compute::regularPolygonCorners(maxPolygonPoints, 2, compute::PolygonTop::Edge))
        part.points.push_back({static_cast<float>(corner.y), static_cast<float>(corner.z)});
    user.keys("{Alt+e}");
    refused("voll").keys("{Down*60}").then(cursorAt(statusRow, 76)).keys("{Enter}");
    edit();
    EXPECT_EQ(std::ssize(part.points), maxPolygonPoints);
}

TEST_F(SolidInput, TheSectionCheckShowsTheComplaintAndNamesThePart) {
    // The section has two faults from the start, a width of 0 and a gap of 1 mm. The parts are
    // checked one by one before their arrangement, so the width is reported first, with part
    // number 2.
    SolidSection section{.parts = {rectanglePart({0, 0}, 1, 0.2F), rectanglePart({0, 0.201F}, 0, 1)}};
    refused("größer als 0");
    EXPECT_EQ(Qs_m2aze_checkParts(console, section), 2);

    section.parts[1].dimension(2) = 0.3F;
    refused("keinen zusammenhängenden");
    // With two parts, 3 is one past the last and stands for the arrangement as a whole.
    EXPECT_EQ(Qs_m2aze_checkParts(console, section), 3);

    section.parts[1].insertion.z = 0.2F;
    EXPECT_EQ(Qs_m2aze_checkParts(console, section), std::nullopt);
    // The notice shown during the check must be gone afterwards.
    EXPECT_FALSE(user.shows("wird geprüft"));
}

} // namespace
} // namespace vx
