// A journey through the masks of the stress input.
#include "tests/programs/input/program/journey.h"

namespace vx::test {
namespace {

using Stresses = Journey;

TEST_F(Stresses, AreTypedAndClickedFollowTheirPartsAndSurviveStoring) {
    // A square metre of concrete with four ribs below it.
    create("P1").keys("{Alt+m}{Alt+j}").keys(leaveFields);
    fill({"Rippen", "2", "100", "100", "", "0", "0", ""});
    // Each rib is 20 cm wide and hangs at z 100, starting at y 0, 25, 50 or 75. With the square as
    // part 1 they become parts 2 to 5, the numbers by which the points and cut lines refer to
    // them.
    for (const char* y : {"0", "25", "50", "75"})
        fill({"2", "20", "20", "", y, "100", ""});
    user.keys(leaveFields).expect("Lastfälle");
    fill({"0", "0", "0", "0", "0"});
    // The all-zero row only brings up this message. The row typed next takes its place, which is
    // why a single load case is stored in the end.
    told("alle Schnittgrößen 0");
    fill({"-100", "250", "0", "0", "80"}).keys(leaveFields).expect("Spannungspunkte");
    // Centimetres, each point on the lower edge of its rib: y 35 lies in part 3 (25 to 45), y 85
    // in part 5 (75 to 95).
    fill({"2", "10", "120", "3", "35", "120", "5", "85", "120"}).keys(leaveFields).expect("Schnitte");
    fill({"3", "J", "5", "N", "85", "110", "200", "0"}).keys(leaveFields).expect("Ausgabe").keys("{PgDn}");

    // Screen row 9 holds part 3, and {Alt+s} takes it out. Its point and its cut line go with it,
    // and those on part 5 now belong to part 4: three points become two, two cut lines become one.
    change("P1").keys("2").click(9, 8).keys("{Alt+s}").keys(leaveFields).expect("250.00").keys(leaveFields);
    user.expect("2    4     85.00  120.00").click("Punkte mit Maus").click(10, 50).click("Alle Punkte");
    told("übrigen Punkte").click("Punkte mit Maus").keys(leaveFields).keys(leaveFields).keys("{PgDn}4");
    play();

    const StressInput stress = stored().stress;
    EXPECT_THAT(stress.loadCases, testing::ElementsAre(LoadCase{.normalForce = -100, .shearZ = 80, .momentY = 250}));
    EXPECT_THAT(stress.cutLines, testing::ElementsAre(CutLine{4, CutKind::AtPoint, {0.85F, 1.1F}, 200}));
    // Two typed points were left, so the mouse adds 18 until the list is full. The record takes no
    // 21st point, hence the message about the remaining ones.
    ASSERT_EQ(stress.points.size(), 20U);
    EXPECT_EQ(stress.points[0], (StressPoint{2, {0.1F, 1.2F}}));
    EXPECT_EQ(stress.points[1], (StressPoint{4, {0.85F, 1.2F}}));
    EXPECT_EQ(stress.points[2], (StressPoint{1, {0, 0}}));

    const std::string bytes = os::readFile(inputFile());
    // Sixty Enters pass 20 points of 3 fields each. Nothing is retyped, so a value that lost
    // digits between metres and the displayed centimetres would show up as a changed byte.
    change("P1").keys("2").keys(leaveFields).keys(leaveFields).expect("Spannungspunkte").keys("{Enter*60}{PgDn}");
    user.expect("200.0").keys(leaveFields).keys("{PgDn}4");
    play();
    EXPECT_EQ(os::readFile(inputFile()), bytes);
}

TEST_F(Stresses, OpeningAThinWalledSectionKeepsWhatStillLiesOnItsSteel) {
    add("BLECH", sampleInput("BLECH")); // a welded channel: the web, then the upper and the lower flange
    const StressInput blech = sampleInput("BLECH").stress;
    user.keys("2BLECH{Enter}J{Enter}P1{Enter}{Enter}").expect("Beschreibung").keys(leaveFields);
    user.keys("2{Alt+e}").keys(leaveFields).expect("Dünnwandiger Querschnitt").keys(leaveFields);
    user.expect("Lastfälle").keys(leaveFields).expect("Spannungspunkte").expect("2    3     105.0   150.0");
    user.keys(leaveFields).expect("Schnitte").keys(leaveFields).expect("Ausgabe").keys("{PgDn}4");
    play();
    // Point 2 sits right at the tip of the lower flange, so this also proves that the edge still
    // counts as steel.
    EXPECT_EQ(stored(2).stress, blech);
    EXPECT_THAT(office.messages(), testing::IsEmpty());

    // The lower flange becomes 10 mm narrower at its tip, and loses the point there.
    change("P1")
        .keys("2{Alt+e}")
        .expect("Blechquerschnitt")
        .click(11, 12)
        .keys("50{Enter}{Enter}90{Enter}")
        .keys(leaveFields);
    user.expect("Nicht mehr auf dem geänderten Querschnitt").then([&] {
        // 25 characters from column 12 reach column 36 and take in the start of the next label at
        // column 34, which pins the width of the count as well as its value.
        EXPECT_EQ(user.text(19, 12, 25), "Spannungspunkte:   1  Sch");
        EXPECT_EQ(user.text(19, 34, 13), "Schnitte:   0");
    });
    user.keys("{Enter}").expect("Dünnwandiger Querschnitt").keys(leaveFields).expect("Lastfälle").keys(leaveFields);
    user.expect("Spannungspunkte").keys(leaveFields).keys(leaveFields).keys("{PgDn}4");
    play();
    EXPECT_EQ(stored(2).thin.plates[2].plateWidth, 0.09F);
    // Only the middle point is lost; the order of the others stays.
    EXPECT_THAT(stored(2).stress.points, testing::ElementsAre(blech.points[0], blech.points[2]));
    EXPECT_EQ(stored(2).stress.cutLines, blech.cutLines);
}

TEST_F(Stresses, ATemporarySaveInTheThinWalledWindowStoresThePointsAsLeavingWouldKeepThem) {
    add("BLECH", sampleInput("BLECH"));
    const StressInput blech = sampleInput("BLECH").stress;
    // The callback holds its own copy of the expected input, so it compares with the value given
    // at the call, whenever it runs.
    const auto savedStress = [&](const StressInput& expected) {
        user.keys("{F11}").then([&, expected] { EXPECT_EQ(stored().stress, expected); });
    };
    change("BLECH").keys("2{Alt+e}").expect("Blechquerschnitt");
    savedStress(blech);
    // The lower flange becomes 10 mm narrower at its tip: the point there is not saved, the others are.
    user.click(11, 12).keys("50{Enter}{Enter}90{Enter}");
    StressInput narrowed = blech;
    narrowed.points.erase(narrowed.points.begin() + 1);
    savedStress(narrowed);
    // The first {Esc} leaves the plates and reports the lost point, the second asks about saving.
    // "Nein" does not undo the earlier {F11}, so the record keeps the 0.09 m plate and the two
    // points.
    user.keys("{Esc}");
    told("Nicht mehr auf dem geänderten Querschnitt").expect("Dünnwandiger Querschnitt").keys("{Esc}").answer("Nein");
    play();
    EXPECT_EQ(stored().thin.plates[2].plateWidth, 0.09F);
    EXPECT_EQ(stored().stress, narrowed);
}

TEST_F(Stresses, ARowStartedOnTheEmptyRowIsKeptWhileTheNextWaitsForItsLastField) {
    const auto rowNumber = [this](int row, std::string number) {
        return [=, this] { EXPECT_EQ(user.text(row, 4, 2), number) << "row " << row; };
    };
    const auto saved = [this](std::size_t parts, std::vector<StressPoint> points) {
        user.keys("{F11}").then([=, this] {
            EXPECT_EQ(stored().solid.parts.size(), parts);
            EXPECT_EQ(stored().stress.points, points);
        });
    };
    // A slab 100 cm wide and 20 cm high (height first): its material is the part's last field.
    create("P1").keys("{Alt+m}{Alt+j}").keys(leaveFields);
    // The material is still open, so row 8 has no number yet, but the save below already counts
    // the slab as a part.
    fill({"Platte", "2", "20", "100", "", "0", "0"}).then(rowNumber(8, "  "));
    saved(1, {});
    // Leaving the material completes part 1 and opens row 8 as part 2. Type 13 is outside 0 to 12,
    // so that row stays unfinished and never becomes a stored part.
    user.keys("{Enter}").then(rowNumber(8, " 2")).keys("13{Enter}");
    told("0 bis 12").then(rowNumber(8, " 2")).then(rowNumber(9, "  ")).keys(leaveFields).expect("Lastfälle");
    fill({"-100", "0", "0", "0", "0"}).keys(leaveFields).expect("Spannungspunkte");
    // z 50 lies below the slab, which ends at 20. The refused value is not taken over: the save
    // that follows stores the point with y 0.1 m and z still 0.
    user.keys("1{Enter}10{Enter}50{Enter}");
    told("außerhalb").then(rowNumber(8, "  "));
    saved(1, {{1, {0.1F, 0}}});
    user.keys("{PgUp}").expect("Lastfälle").keys(leaveFields).expect("1     10.00    0.00");
    // Going back and forth has kept the row, and number 2 is now on offer. Two Enters pass element
    // and y, then 15 replaces the z of 0.
    user.then(rowNumber(8, " 2")).keys("{Enter}{Enter}15{Enter}{Esc}").answer("Ja");
    play();
    EXPECT_EQ(stored().solid.parts.size(), 1U);
    EXPECT_THAT(stored().stress.points, testing::ElementsAre(StressPoint{1, {0.1F, 0.15F}}));
}

// Another kind hides the points and cut lines at once, yet they are dropped for good only when the
// mask is left. Until then, switching back brings them out again.
TEST_F(Stresses, SwitchingTheThinWalledKindAndBackKeepsThePointsAndCutLines) {
    SectionInput rows = sampleInput("KRANBAHN");
    rows.options = sampleInput("BLECH").options;
    // These points have to lie on the steel of KRANBAHN, because leaving the mask drops those that
    // do not and the final comparison would fail.
    rows.stress = {.loadCases = sampleInput("BLECH").stress.loadCases,
                   .points = {{1, {0, 0}}, {2, {0, -0.16F}}},
                   .cutLines = {{.element = 1, .kind = CutKind::Search}}};
    struct Case {
        const char* name;
        SectionInput input;
        const char* away;
        const char* back;
    };
    for (const auto& [name, input, away, back] :
         {Case{"BLECH", sampleInput("BLECH"), "{Alt+w}", "{Alt+s}"}, Case{"KRANBAHN", rows, "{Alt+s}", "{Alt+g}"}}) {
        SCOPED_TRACE(name);
        const int number = office.addPosition(name, writeInputRecord(input));
        // A save while the other kind is chosen writes the load cases alone, since they do not
        // depend on the shape.
        change(name).keys("2").keys(away).keys("{F11}").then(
            [&, number] { EXPECT_EQ(stored(number).stress, StressInput{.loadCases = input.stress.loadCases}); });
        user.keys(back).keys(leaveFields).expect("Lastfälle").keys(leaveFields).expect("Spannungspunkte");
        user.keys(leaveFields).expect("Schnitte").keys(leaveFields).expect("Ausgabe").keys("{PgDn}4");
        play();
        EXPECT_EQ(stored(number).stress, input.stress);
    }

    // Leaving the mask with another kind clears them, and says how many.
    change("BLECH").keys("2{Alt+g}{Alt+w}{PgDn}");
    user.expect("Mit dem Wechsel der Art").then([&] {
        EXPECT_EQ(user.text(19, 12, 20), "Spannungspunkte:   3");
        EXPECT_EQ(user.text(19, 34, 13), "Schnitte:   2");
    });
    user.keys("{Enter}").expect("Lastfälle").keys(leaveFields).keys(leaveFields).keys(leaveFields);
    user.expect("Ausgabe").keys("{PgDn}4");
    play();
    EXPECT_EQ(stored().thin.kind, ThinKind::Rolled);
    EXPECT_EQ(stored().stress, StressInput{.loadCases = sampleInput("BLECH").stress.loadCases});
}

} // namespace
} // namespace vx::test
