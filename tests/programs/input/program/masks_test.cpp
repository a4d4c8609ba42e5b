// Journeys through the masks of materials, sections and output.
#include "base/code_page.h"
#include "base/format.h"
#include "framework/maskfile/current_mask.h"
#include "section/solid/input_texts.h"
#include "section/solid/shape_table.h"
#include "tests/programs/input/program/journey.h"

namespace vx::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum SolidShape;

using Masks = Journey;

TEST_F(Masks, ASolidRectangleInMetres) {
    // Class 45 must bring its own modulus, 37000, into the next field. The 0 typed over it is
    // refused on Enter, and the field then gets its 37000 back, as the stored record shows.
    create("P1").click("Dünnwandig").keys("{Alt+e}45{Enter}").expect("37000").keys("0{Enter}");
    told("größer als 0").keys(leaveFields).expect("Querschnittsname").keys("{Esc}").keys(leaveFields);
    // The solid mask cannot be left while it has no part, and the code 13 lies just above the
    // highest shape code, 12.
    told("noch keinen Teilquerschnitt").keys("13{Enter}");
    told("0 bis 12").keys("{Alt+a}Wand{Enter}").click(22, 16).keys("{Enter}");
    // The script is only written down here and is played in play(). The count therefore has to be
    // taken inside a step; read at this place, it would be the one from before the first key.
    int beeps = 0;
    fill({"4", "10", "", "0", "0"}).then([&] { beeps = user.beeps(); });
    fill({"BTE"}).then([&] { EXPECT_EQ(user.beeps(), beeps + 1) << "a mistyped material is refused"; });
    user.keys("{Enter}").keys(leaveFields).keys("{PgDn}");
    play();
    EXPECT_EQ(os::fileSize(inputFile()), 1385U);
    const SectionInput input = stored();
    EXPECT_EQ(input.options[RealWord::ConcreteModulus], 37000);
    EXPECT_EQ(input.options[RealWord::TendonModulus], 205000);
    // In metres the typed 4 and 10 are stored as they stand, so the dimensions below need no
    // conversion.
    EXPECT_EQ(input.options[RealWord::ReferenceLength], 1);
    EXPECT_EQ(input.solid, (SolidSection{.name = "Wand", .parts = {{.shape = Rectangle, .dimensions = {4, 10}}}}));
}

TEST_F(Masks, StressLimitsAreTakenInMeganewtonsAndAChangeOfKindClearsThePoints) {
    SectionInput input = sampleInput("PLATTENBALKEN");
    // The zero is planted so that leaving the mask is refused later on, at a field the test has
    // not touched until then.
    input.options[RealWord::ReinforcementTension] = 0;
    add("P1", input);
    change("P1").keys("1");
    // The empty value confirms the field as it is. After 2 is entered, the cursor goes back up to
    // replace 17.5 by 18, so the stored limit must be 18000.
    fill({"20", "195000", "", "17.5", "2"}).keys("{Up}18{Enter}").keys(leaveFields);
    told("größer als 0").keys("286{Enter}{Alt+d}").expect("zul. Druckspannung");
    // Esc with "Ja" saves without going through the remaining masks.
    fill({"140", "160"}).keys("{Esc}").answer("Ja");
    play();

    using enum RealWord;
    const InputOptions options = stored().options;
    EXPECT_EQ(options[Option::ConcreteClass], 20);
    // Limits typed in meganewtons are stored a thousand times larger, so 286 becomes 286000. The
    // moduli are stored as typed, as 195000 shows.
    for (const auto& [word, value] : {std::pair{ConcreteModulus, 34000},
                                      {TendonModulus, 195000},
                                      {ConcreteCompression, 18000},
                                      {ConcreteTension, 2000},
                                      {ReinforcementTension, 286000},
                                      {SteelCompression, 140000},
                                      {SteelTension, 160000}})
        EXPECT_EQ(options[word], value) << static_cast<int>(word);
    // The points and cut lines refer to elements of the solid section, so they go with the change
    // of kind. The load cases belong to no element and stay.
    EXPECT_EQ(stored().stress, StressInput{.loadCases = input.stress.loadCases});
}

TEST_F(Masks, SwitchingTheKindAndBackKeepsThePointsAndCutLines) {
    const SectionInput input = sampleInput("BLECH");
    add("P1", input);
    // The expected value is captured by copy, because the argument is gone by the time the step is
    // played. F11 saves first, then the step reads the record back.
    const auto savedStress = [&](const StressInput& expected) {
        user.keys("{F11}").then([&, expected] { EXPECT_EQ(stored().stress, expected); });
    };
    change("P1").keys("1{Alt+d}").expect("Spannstahl");
    // A record saved meanwhile holds no point on an element of the other kind.
    savedStress({.loadCases = input.stress.loadCases});
    // The second switch has to bring the points and cut lines back, although the record saved in
    // between went without them. They must therefore live on in the open input and not be read
    // again from the file.
    user.keys("{Alt+d}");
    savedStress(input.stress);
    user.keys(leaveFields).expect("Geschweißt").keys("{PgDn}").expect("Lastfälle").keys(leaveFields);
    user.expect("3    1      -5.0   150.0").keys(leaveFields).expect("2   2  J").keys(leaveFields);
    user.expect("Ausgabe").keys("{PgDn}4");
    play();
    // The way through all the stress masks after the switches must not change the values either.
    EXPECT_EQ(stored().stress, input.stress);
}

TEST_F(Masks, PointsFollowTheirPartsAndARingStaysATendon) {
    SectionInput input = sampleInput("PLATTENBALKEN");
    // One point lies on each of the four parts, so the list of element numbers tells which points
    // survived and how they were renumbered.
    input.stress.points = {{1, {}}, {2, {}}, {3, {}}, {4, {}}};
    add("P1", input);
    // The numbers are read from the saved record, not from the screen. The list is captured by
    // copy because the step runs later, in play().
    const auto pointsOn = [&](std::vector<int> expected) {
        user.keys("{F11}").then([this, expected] {
            std::vector<int> elements;
            for (const StressPoint& point : stored().stress.points)
                elements.push_back(point.element);
            EXPECT_EQ(elements, expected);
        });
    };
    // Part 1 stands in row 7, so row 8 is part 2. Deleting it takes its point along, and parts 3
    // and 4 move up to 2 and 3.
    change("P1").keys("2").click(8, 8).keys("{Alt+s}");
    pointsOn({1, 2, 3});
    // The new part goes in as number 2, so the points on 2 and 3 move on to 3 and 4; the new part
    // itself has none.
    user.keys("{Alt+e}");
    pointsOn({1, 3, 4});
    user.click(9, 8).keys("6{Enter}");
    pointsOn({1, 3, 4});
    // Row 10 is part 4. It becomes a ring, and its point is dropped while the one on part 3 stays.
    user.click(10, 8);
    fill({"7", "2", "4", "", "", ""}).keys("{Tab}");
    pointsOn({1, 3});
    user.keys("{Esc}").answer("Ja");
    play();
    // The material was left empty for the ring, and it must come out as a tendon. Index 3 is part
    // 4.
    EXPECT_EQ(stored().solid.parts.at(3).material, Material::Tendon);
}

TEST_F(Masks, APartThatFailsTheCheckKeepsItsPointsAndCutLines) {
    SectionInput input = sampleInput("PLATTENBALKEN");
    // The middle bar becomes a duct in the web, 75 cm from the slab's left edge; a point and a cut line lie on it.
    input.solid.parts.at(2) = {.shape = SolidShape::Ring,
                               .insertion = {0.75F, 0.5F},
                               .material = Material::Tendon,
                               .dimensions = {0.06F, 0.04F}};
    input.stress.points.push_back({3, {0.75F, 0.47F}});
    input.stress.cutLines.push_back({.element = 3, .at = {0.75F, 0.53F}});
    add("P1", input);
    // The lambda refers to the test's own input, which lives until play() has returned.
    const auto stressIsKept = [&] { user.keys("{F11}").then([&] { EXPECT_EQ(stored().stress, input.stress); }); };
    // Row 9 is part 3, the duct. At 300 cm it no longer lies within one concrete part, so the mask
    // may not be left, yet a save at this moment must keep the stress input complete.
    change("P1").keys("2").click(9, 12).keys("300{Enter}").keys(leaveFields);
    told("ganz in einem einzelnen Betonteil");
    stressIsKept();
    // Back at 75 cm the check passes and the load cases come up, with point and cut line still on
    // the duct.
    user.click(9, 12).keys("75{Enter}").keys(leaveFields).expect("Lastfälle");
    stressIsKept();
    // "Nein" drops the input, so the comparisons above rest on the records that F11 wrote.
    user.keys("{Esc}").answer("Nein");
    play();
}

TEST_F(Masks, AThinWalledSectionIsCheckedBeforeItIsLeft) {
    SectionInput input = sampleInput("TRAEGER");
    // The hole is placed 20 cm along a side that is shorter than that, which the check must notice
    // when the mask is left.
    input.thin.rolledProfile.holes.at(0).position = 0.2F;
    add("P1", input);
    change("P1").keys("2").click(14, 70).keys("{PgDn}");
    // Changing to plates without entering any is refused first. Alt+w goes back to the rolled
    // profile, whose hole is then reported and deleted in its window.
    told("Blech").keys("{Esc}{Alt+w}{PgDn}");
    told("ragt über seine Seite").expect("Lage").keys("{Alt+s}{Esc}{Esc}{PgDn}{PgDn}4");
    play();
    const SectionInput result = stored();
    // With the hole gone the section can be stored, and its width is worked out anew from the
    // profile alone.
    EXPECT_TRUE(result.thin.rolledProfile.holes.empty());
    EXPECT_FLOAT_EQ(result.thin.sectionWidth, 0.15F);
    EXPECT_FLOAT_EQ(result.options[RealWord::ReferenceLength], 0.03F);
}

TEST_F(Masks, OutputSwitchesFollowTheChoices) {
    using enum Option;
    SectionInput input = sampleInput("PLATTENBALKEN");
    add("P1", input);
    change("P1").keys("3{Alt+a}{Alt+e}{Alt+d}{Alt+g}{Alt+i}{PgDn}");
    // With everything switched off the mask cannot be left. The following choices switch part of
    // the output on again.
    told("nichts zu drucken").click("Stahl allein").keys("{Alt+j}{Alt+k}{Alt+q}{Alt+s}{PgDn}4");
    play();
    // The expected words start from the sample and take over just the changes made above.
    // Comparing all words also shows that no other switch was touched.
    for (const Option word : {ConcreteValueList, IdealValueList, InputPicture, SectionPictures, ShearStressPictures})
        input.options.set(word, false);
    input.options[ValueListChoice] = 4;
    input.options[PictureChoice] = 2;
    input.options[StressListExtent] = 1;
    EXPECT_EQ(stored().options.words, input.options.words);
}

TEST_F(Masks, TheFrameOfTheOutputOptionsEnclosesAllTheirButtons) {
    add("P1", sampleInput("PLATTENBALKEN")); // with stresses: every button is shown
    change("P1").keys("3").expect("Ausgabe").then([&] {
        int lowestButtonRow = 0;
        // The search goes on after a match, so the last row with the text wins. If it is found
        // nowhere, 0 remains and the assertion below stops the step.
        for (int row = 1; row <= 24; ++row)
            if (user.text(row, 1, 80).find("Schubspannungen") != std::string::npos)
                lowestButtonRow = row;
        ASSERT_GT(lowestButtonRow, 0);
        // The frame's last row holds its bottom line.
        EXPECT_GT(loadMask(solidMaskFile, 91).mskpar(2), lowestButtonRow);
    });
    user.keys("{Esc}").answer("Nein");
    play();
}

/// Every kind of section is entered, stored, opened again and listed, in one of the length units.
struct InEachUnit : Journey, testing::WithParamInterface<LengthUnit> {
    /// A length in centimetres, as it is typed and listed.
    static std::string length(double centimetres) {
        // The length goes from centimetres to metres and then to the unit under test, and the
        // padding is trimmed off. A length of 5 becomes "50.0" in millimetres, "5.00" in
        // centimetres and "0.0500" in metres.
        return std::string(trim(formatFixed(centimetres / 100 * lengthFactor(GetParam()), 12, decimals())));
    }
    // The units count from 1, so 1 is taken off for the index: one decimal for millimetres, two
    // for centimetres, four for metres. A value outside these throws.
    static int decimals() { return std::array{1, 2, 4}.at(static_cast<std::size_t>(GetParam()) - 1); }
    // The unit's button is found by its place: the units 1 to 3 stand in rows 6 to 8.
    window::ScriptedBackend& createInUnit() { return create("P1").click(5 + static_cast<int>(GetParam()), 55); }

    /// Goes on from the output options, and returns the list.
    std::string storeReopenAndList() {
        user.expect("Ausgabe").keys("{PgDn}");
        play();
        // The record is kept before the position is opened and stored a second time. Equal bytes
        // afterwards prove that showing lengths in the chosen unit does not round the stored ones.
        const std::string bytes = os::readFile(inputFile());
        change("P1").keys("4").keys("4P1{Enter}");
        EXPECT_EQ(office.run(Sxv1).successor.value().command.at(0), "Lister32.exe");
        EXPECT_EQ(os::readFile(inputFile()), bytes);
        EXPECT_THAT(office.messages(), testing::IsEmpty());
        const std::string list = fromDos(os::readFile(office.positionFile(1, fileKind::list)));
        // A number too wide for its field is printed as asterisks, so two of them in a row would
        // betray a format that is too narrow for this unit.
        EXPECT_THAT(list, testing::Not(HasSubstr("**")));
        return list;
    }
};

INSTANTIATE_TEST_SUITE_P(Masks, InEachUnit,
                         testing::Values(LengthUnit::Millimetre, LengthUnit::Centimetre, LengthUnit::Metre));

TEST_P(InEachUnit, AllSolidShapes) {
    // A field's dimension number, counted from 1, picks the value: dimension 1 takes 60, dimension
    // 14 takes 9.
    constexpr std::array<double, 14> centimetres{60, 10, 8, 30, 6, 20, 15, 7, 5, 12, 4, 3, 11, 9}; // suit every shape
    createInUnit().keys("{Alt+m}").keys(leaveFields);
    // The first part is a rectangle of 200 by 2100 cm that has to hold all the others. The last of
    // them is placed at 100 + 150 * 12 = 1900 cm and still lies inside.
    fill({"Alle", "2", length(200), length(2100), "", "0", "0", ""});
    for (int code = 0; code < compute::solidShapeCount; ++code) {
        const auto shape = static_cast<SolidShape>(code);
        fill({std::to_string(code)});
        // The free polygon takes a list of points instead of dimensions, here a triangle, and PgDn
        // leaves its window. The regular polygon takes the number of corners and one length.
        if (shape == FreePolygon)
            fill({"0", "0", length(40), "0", "0", length(60)}).keys("{PgDn}");
        else if (shape == RegularPolygon)
            fill({"5", length(10)});
        else
            for (const ShapeField& field : describe(shape).fields)
                fill({length(centimetres.at(static_cast<std::size_t>(field.dimension) - 1))});
        // The steps of 150 cm keep the shapes apart, so that the check finds no overlap. A ring's
        // material stays empty.
        fill({"", length(100 + 150 * code), length(50), shape == Ring ? "" : "BEW"});
    }
    user.keys(leaveFields);
    const std::string list = storeReopenAndList();

    const std::vector<SolidPart> parts = stored().solid.parts;
    ASSERT_EQ(parts.size(), 14U);
    for (int code = 0; code < compute::solidShapeCount; ++code) {
        // Index 0 is the large rectangle, so shape code 0 is found at index 1.
        const SolidPart& part = parts.at(static_cast<std::size_t>(code) + 1);
        EXPECT_EQ(static_cast<int>(part.shape), code);
        EXPECT_EQ(part.material, part.shape == Ring ? Material::Tendon : Material::Reinforcement);
        // This is the typed place in metres: 100 + 150 * code centimetres, so code 2 gives 4.
        EXPECT_FLOAT_EQ(part.insertion.y, 1 + 1.5F * static_cast<float>(code));
        EXPECT_THAT(list, HasSubstr(length(100 + 150 * code)));
    }
    // Index 12 is shape code 11, and its dimension 14 got the last value of the table, 9 cm.
    EXPECT_FLOAT_EQ(parts.at(12).dimension(14), 0.09F);
}

TEST_P(InEachUnit, ARolledProfileWithAHole) {
    createInUnit().keys("{PgDn}{Alt+e}");
    fill({"1", "I300", "90"}).keys("{Alt+l}");
    fill({"2", length(5), length(2.1)}).keys(leaveFields).keys("{PgDn}{PgDn}"); // holes, profile, mask
    EXPECT_THAT(storeReopenAndList(), testing::AllOf(HasSubstr("I300"), HasSubstr(length(2.1))));
    // In every unit the typed 5 cm and 2.1 cm must arrive as the same metres.
    EXPECT_THAT(stored().thin.rolledProfile.holes, ElementsAre(ThinHole{2, 0.05F, 0.021F}));
}

TEST_P(InEachUnit, Plates) {
    createInUnit().keys("{PgDn}{Alt+s}{Alt+e}");
    fill({"T", "0", "0", length(20), length(1), "Y", "0", length(10.5), length(20), length(1.2), "Z"});
    user.keys(leaveFields).keys("{PgDn}");
    EXPECT_THAT(storeReopenAndList(), HasSubstr(length(1.2)));
    // The first plate is 1 cm thick about 0 and the second, 20 cm high, has its middle at 10.5.
    // Together they reach from -0.5 to 20.5 cm, which is 21 cm.
    EXPECT_FLOAT_EQ(stored().thin.sectionHeight, 0.21F);
}

TEST_P(InEachUnit, Rows) {
    createInUnit().keys("{PgDn}{Alt+g}{Alt+e}");
    fill({"W", "1", "I100", "0", "0", "0", "B", "0", length(-5.5), length(20), length(1), "Y"});
    user.keys(leaveFields).keys("{PgDn}");
    EXPECT_THAT(storeReopenAndList(), testing::AllOf(HasSubstr("I100"), HasSubstr(length(20))));
    // The profile, 10 cm high, reaches from -5 to 5 cm. The plate, 1 cm thick at -5.5, lies on its
    // edge, so the total is 11 cm.
    EXPECT_FLOAT_EQ(stored().thin.sectionHeight, 0.11F);
}

} // namespace
} // namespace vx::test
