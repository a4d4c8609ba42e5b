// The input windows of the three kinds, played with the shipped masks and messages. Lengths are typed in mm.
#include "section/thinwall/thin_input.h"

#include "platform/os/files.h"
#include "section/thinwall/drawing.h"
#include "tests/support/console/console_test.h"
#include "tests/support/profiles/sample_profiles.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using test::drilled;
using test::samplePlate;
using test::sampleProfile;
using testing::ElementsAre;

// Plays the input windows with a scripted user and checks the section they leave behind. Keys,
// expected messages and checks are queued first; the following call of Dun_wtyp (rolled profile),
// Dun_styp (plates) or Dun_vtyp_input (rows) then consumes them in that order. A lambda passed to
// then() therefore sees the section as it is at that point of the script, not at the end. The
// windows share one ThinInput, whose directory and captions are loaded by Dun_ini, and they write
// into one ThinSection, which holds metres although the script types mm.
struct ThinWindows : test::ConsoleTest {
    ThinWindows() {
        useShippedData(std::string(thinHelpBase));
        // The library must be on disk before Dun_ini, which otherwise reports it as missing and
        // loads no families.
        os::writeFile(profileLibraryFile, writeProfileLibrary(test::sampleLibrary()));
        Qs_abmes(section.display, 1000);
        Dun_ini(input, section);
    }

    /// The user reads a message that holds `text`, and closes it.
    window::ScriptedBackend& told(std::string_view text) { return user.expect(text).keys("{Enter}"); }

    /// Types each value, and confirms it with Enter.
    window::ScriptedBackend& fill(std::initializer_list<std::string_view> values) {
        // Nothing is typed yet: {"15", "38"} queues 15, Enter, 38, Enter, so a refusal must be
        // expected right after the value that causes it.
        for (const std::string_view value : values)
            user.type(value).keys("{Enter}");
        return user;
    }

    ThinInput input{console};
    ThinSection section;
};

TEST_F(ThinWindows, StartWritesTheDefaultProfileIntoEveryRecord) {
    const std::string bytes = os::readFile(chosenProfilesFile);
    // The fixture's Dun_ini has already written the file: 21 records of 256 bytes, with the last
    // one starting at byte 5120. The name stands at offset 30 of a record.
    ASSERT_EQ(bytes.size(), 21U * 256);
    EXPECT_EQ(bytes.substr(30, 5), "I100 ");
    EXPECT_EQ(bytes.substr(20 * 256), bytes.substr(0, 256));
}

TEST_F(ThinWindows, StartWithoutAUsableLibraryLeavesTheSectionAndItsProfilesAlone) {
    section.kind = ThinKind::Plates;
    section.plates.resize(2);
    const ThinSection before = section;
    const int families = input.directory.familyCount();
    // Replaces the chosen profiles with a marker text, so that a failed start which still wrote
    // its defaults would be noticed. The directory must likewise keep the families loaded by the
    // fixture.
    os::writeFile(chosenProfilesFile, "the section's profiles");
    os::writeFile(profileLibraryFile, "damaged");
    Dun_ini(input, section);
    EXPECT_THAT(user.messages().at(0).text, testing::HasSubstr("qwerte_n.bib"));
    os::removeFiles(profileLibraryFile);
    told("QWERTE_N.BIB fehlt");
    Dun_ini(input, section);
    EXPECT_EQ(section, before);
    EXPECT_EQ(os::readFile(chosenProfilesFile), "the section's profiles");
    EXPECT_EQ(input.directory.familyCount(), families);

    // A new input without a library has its captions, and a blank profile that the check refuses.
    ThinInput fresh{console};
    ThinSection empty;
    Qs_abmes(empty.display, 1000);
    told("QWERTE_N.BIB fehlt").keys("{Enter}{Down}{Down}{Alt+l}{Alt+p} {Esc}{Esc}");
    Dun_ini(fresh, empty);
    EXPECT_FALSE(fresh.texts.inputLabel.empty());
    Dun_wtyp(fresh, empty);
    // value() throws if the check finds nothing to report, so the test also fails when a blank
    // profile is accepted.
    EXPECT_EQ(checkThinSection(empty).value().message, ThinMessage::NoLibrary);
}

TEST_F(ThinWindows, RolledProfileTakesHolesThatFit) {
    user.keys("{Enter}").then(textAt(11, 32, "I100")).keys("{Alt+l}");
    // The flange of an I100 reaches 25 mm from its middle. A 20 mm hole at 16 ends at 26 and is
    // refused; at 15 it ends exactly at the edge and is accepted.
    fill({"1", "16", "20"});
    told("ragt über seine Seite").keys("{Up}");
    fill({"15", "38"});
    told("höchstens 37 mm");
    // The second hole covers 3 to 13 mm and the first 5 to 25 mm, so they overlap. Each value is
    // accepted when typed; the overlap is reported when the window is to be closed.
    fill({"20", "1", "8", "10"}).keys("{PgDn}{Enter}");
    told("Löcher überschneiden sich").then(cursorAt(13, 24)).keys("{Alt+s}{Up}{Up}{Up}{Alt+e}{Esc}{Esc}");
    Dun_wtyp(input, section);
    EXPECT_THAT(section.rolledProfile.holes, ElementsAre(ThinHole{1, 0.015F, 0.02F})) << "the inserted one is dropped";
}

TEST_F(ThinWindows, RolledProfileKeepsItsHolesUntilTheProfileChanges) {
    ThinElement& element = section.rolledProfile;
    element.holes = {{2, 0, 0.01F}};
    // Confirming the same name again is no change, so the hole survives.
    fill({"1", "I100", "90"}).then([&] { EXPECT_EQ(element.holes.size(), 1U); }).keys("{PgUp}");
    // Family 9 is refused with a beep and the index stays at 1. The pair checks both at the same
    // moment of the script.
    fill({"9"}).then([&] { EXPECT_EQ(std::pair(user.beeps(), element.familyIndex), std::pair(1, 1)); });
    // Another profile of the same family drops the holes but keeps the turn of 90°.
    fill({"1", "I80"}).then([&] { EXPECT_EQ(std::pair(element.holes.size(), element.angle), std::pair(0UL, 90.0F)); });
    // Another family also resets the turn, which is why the channel expected at the end has angle
    // 0. Its profile, U100, comes with the family, without a name being typed.
    user.keys("{PgUp}2{Enter}{PgUp}");
    // Family 8 has no profiles: it is taken, and the profile stays as it was.
    fill({"8"}).then(
        [&] { EXPECT_EQ(std::pair(user.beeps(), user.text(11, 26, 2)), std::pair(1, std::string(" 8"))); });
    user.keys("{Esc}");
    Dun_wtyp(input, section);
    EXPECT_EQ(section.sectionNameW, "U100");
    EXPECT_EQ(section.libraryRecord, 8);
    // The expected element mixes both steps: the profile of family 2 with the index of family 8,
    // since the empty family changes the index alone.
    ThinElement channel = sampleProfile(ShapeKind::Channel);
    channel.familyIndex = 8;
    EXPECT_EQ(element, channel);
}

TEST_F(ThinWindows, RolledProfileOffersOnlyTurnsThatDiffer) {
    fill({"1", "I100", "45"}).then(cursorAt(11, 52)).keys("{Esc}");
    Dun_wtyp(input, section);
    EXPECT_EQ(section.rolledProfile.angle, 0);
}

TEST_F(ThinWindows, AutomaticChoiceTakesTheFirstProfileAndNoHoles) {
    // With the automatic choice {Alt+l} opens no hole window, so a single {Esc} is enough to
    // leave. The section keeps the word as its name, while the element holds the family's first
    // profile for drawing and listing.
    fill({"1", "automatisch"}).keys("{Alt+l}{Esc}");
    Dun_wtyp(input, section, RolledStart::Fields, ProfileListing::WithAutomaticChoice);
    EXPECT_EQ(section.sectionNameW, "automatisch");
    EXPECT_EQ(section.rolledProfile.profile.name, "I80");
}

TEST_F(ThinWindows, HoleInARoundTubeHasAnAngleAndSideOne) {
    section.rolledProfile = sampleProfile(ShapeKind::RoundTube);
    user.expect("Winkel");
    // A tube has no side to type: the first value is the angle, and side 1 is filled in. At the
    // mean radius of 106.35 mm a 30 mm hole spans about 16.2° and exceeds the limit of 15°; 20 mm
    // spans about 10.8°.
    fill({"90", "30"});
    told("15° des Umfangs");
    fill({"20"}).keys("{PgDn}{Enter}{Esc}");
    Dun_wtyp(input, section, RolledStart::Holes);
    EXPECT_THAT(section.rolledProfile.holes, ElementsAre(ThinHole{1, 90, 0.02F}));
}

TEST_F(ThinWindows, SketchListsTheValuesThatAreGiven) {
    section.rolledProfile = sampleProfile(ShapeKind::Angle);
    user.keys("{Alt+p}").then(textAt(8, 7, "Hauptachsen -14.50°")).then(textAt(16, 7, "Radius   r2   4.00 mm"));
    // The line below r2 is blank because a value that the profile lacks gets no line. The space
    // closes the sketch and returns to the hole window, which needs one {Esc} and the profile
    // window another.
    user.then(textAt(17, 7, "      ")).keys(" ").expect("Seite").keys("{Esc}{Esc}");
    Dun_wtyp(input, section, RolledStart::Holes);
}

TEST_F(ThinWindows, EveryFamilyShowsItsHolesAndItsSketch) {
    const std::pair<ShapeKind, const char*> sides[] = {
        {ShapeKind::I, "Seite"},          {ShapeKind::Channel, "Seite"},         {ShapeKind::Angle, "Seite"},
        {ShapeKind::RoundTube, "Winkel"}, {ShapeKind::RectangularTube, "Seite"}, {ShapeKind::T, "Seite"},
        {ShapeKind::Z, "Seite"},
    };
    for (const auto& [kind, heading] : sides) {
        // The position means degrees for a tube and metres along the wall for the others, hence 90
        // against 0. The hole must survive the way into the sketch and back.
        section.rolledProfile = drilled(sampleProfile(kind), {{1, kind == ShapeKind::RoundTube ? 90.0F : 0.0F, 0.01F}});
        const std::string name = section.rolledProfile.profile.name.trimmed();
        user.expect(heading)
            .keys("{Alt+p}")
            .then(textAt(4, 7, "Profil " + name))
            .keys(" ")
            .expect(heading)
            .keys("{Esc}{Esc}");
        Dun_wtyp(input, section, RolledStart::Holes);
        EXPECT_EQ(section.rolledProfile.holes.size(), 1U) << name;
    }
}

TEST_F(ThinWindows, PlatesAreCheckedAsTheyAreTypedAndAtTheEnd) {
    // The last 0 is the width, which must be positive. The coordinates before it may be 0.
    fill({"T-Stoß", "0", "0", "0"});
    told("größer als 0");
    // Thickness is compared with width as soon as it is typed, and 200 against 200 fails because
    // equality is refused too. The cursor stays on the thickness, so the next value replaces it.
    fill({"200", "200"});
    told("kleiner sein als seine Breite").then(cursorAt(9, 32));
    fill({"10", "Y"}).keys("{PgDn}{Enter}");
    told("mindestens zwei Bleche").then(cursorAt(10, 9));
    fill({"0", "55"}).keys("{Alt+l}");
    told("Breite b und Dicke t");
    // {Tab} takes the thickness from the plate above, 10 mm. With both plates lying in Y the
    // closing check objects, so the script goes up and changes the orientation to Z.
    fill({"100"}).keys("{Tab}Y{Enter}{PgDn}{Enter}");
    told("Alle Bleche liegen").keys("{Up}Z{Enter}{PgDn}{Enter}");
    Dun_styp(input, section);
    // The name is typed as UTF-8 but stored in the DOS code page, where ß is the single byte E1.
    EXPECT_EQ(section.sectionNameS, "T-Sto\xE1");
    EXPECT_THAT(section.plates, ElementsAre(samplePlate(0.2F, 0.01F, 'Y'), samplePlate(0.1F, 0.01F, 'Z', 0, 0.055F)));
}

TEST_F(ThinWindows, TheNextEmptyRowOfThePlatesAppearsWhenAStartedPlateIsCompletedWithEnterOnItsOrientation) {
    section.plates = {samplePlate(0.2F, 0.01F, 'Y')};
    const auto number = [&](int row, const char* shown) { return textAt(8 + row, 6, shown); };
    // Starting plate 2 does not bring up row 3, nor does leaving the row with {PgUp} and coming
    // back. The number 3 appears once Enter confirms the orientation, the last field of the plate.
    user.keys("{Enter}{Down*6}5{Enter}").then(number(2, " 2")).then(number(3, "  ")).then(cursorAt(10, 17));
    user.keys("{PgUp}").then(cursorAt(5, 19)).then(number(3, "  ")).keys("{Enter}{Down*7}").then(cursorAt(10, 17));
    fill({"-55", "100", "100"});
    told("kleiner sein als seine Breite").then(number(3, "  ")).then(cursorAt(10, 32));
    fill({"10"}).then(number(3, "  ")).keys("Z{Enter}").then(number(3, " 3")).then(cursorAt(11, 9));
    // Deleting the plate being completed brings the empty row back in its place.
    fill({"7"}).then(number(4, "  ")).keys("{Alt+s}").then(number(3, " 3")).then(number(4, "  ")).keys("{Esc}");
    Dun_styp(input, section);
    EXPECT_THAT(section.plates,
                ElementsAre(samplePlate(0.2F, 0.01F, 'Y'), samplePlate(0.1F, 0.01F, 'Z', 0.005F, -0.055F)));
}

TEST_F(ThinWindows, APlateMadeNarrowerThanThickIsFoundAtTheEndAndResumedAtItsRow) {
    section.plates = {samplePlate(0.2F, 0.01F, 'Y'), samplePlate(0.1F, 0.01F, 'Z', 0, 0.055F)};
    // The width alone is changed, to 8 mm under a thickness of 10 mm. Typing it raises no message;
    // the closing check finds it and puts the cursor at the start of that row. {Esc} then leaves
    // with the narrow width still stored.
    user.click(10, 25).keys("8{Enter}").keys("{PgDn}{Enter}");
    told("kleiner sein als seine Breite").then(cursorAt(10, 9)).keys("{Esc}");
    Dun_styp(input, section);
    EXPECT_FLOAT_EQ(section.plates[1].plateWidth, 0.008F);
}

TEST_F(ThinWindows, PlateKeepsItsHolesWithinItsWidth) {
    section.plates = {samplePlate(0.2F, 0.01F, 'Z')};
    user.keys("{Down}{Alt+l}").expect("Lage z");
    // The hole's position counts from the plate's middle, so 101 lies beyond the edge at 100 mm.
    fill({"101"});
    told("über den Rand");
    fill({"80", "20"}).keys("{PgDn}{Enter}{Down}{Down}");
    // The hole at 80 mm with a diameter of 20 mm reaches 90 mm, so the plate needs 2 * 90 = 180
    // mm: 179 is refused and 180 accepted.
    fill({"179"});
    told("Bei dieser Breite");
    fill({"180"}).keys("{Esc}");
    Dun_styp(input, section);
    EXPECT_THAT(section.plates, ElementsAre(drilled(samplePlate(0.18F, 0.01F, 'Z'), {{0, 0.08F, 0.02F}})));
}

TEST_F(ThinWindows, RowsOfAProfileAndAPlate) {
    user.keys("{Alt+p}");
    told("noch kein Profil");
    // The I100 ends at z = -50 mm. A 10 mm plate centred there covers -55 to -45 and cuts into it;
    // centred at -55 it covers -60 to -50, and mere contact is allowed.
    fill({"W", "1", "I100", "0", "0", "0", "B", "0", "-50", "200", "10", "Y"}).keys("{PgDn}");
    user.keys("{Enter}");
    told("Walzprofil überschneidet").keys("{Alt+p}");
    told("ist ein Blech");
    fill({"B", "0", "-55"}).keys("{Alt+n}Kranbahn{Enter}").expect("Kranbahn").keys("{Alt+z}{Enter}{PgDn}{Enter}");
    Dun_vtyp_input(input, section);
    ASSERT_EQ(section.rows.size(), 2U);
    EXPECT_EQ(section.rows[0], sampleProfile(ShapeKind::I));
    EXPECT_EQ(section.rows[1].outline(), samplePlate(0.2F, 0.01F, 'Y', 0, -0.055F).outline());
    EXPECT_EQ(section.sectionNameG, "Kranbahn");
}

TEST_F(ThinWindows, TheNextEmptyRowOfTheRowsAppearsWhenAStartedRowIsCompletedWithEnterOnItsLastField) {
    const auto number = [&](int row, const char* shown) { return textAt(7 + row, 6, shown); };
    // A profile's last field is its angle; a plate's, its orientation.
    fill({"W", "1", "I100", "0", "0"}).then(number(1, " 1")).then(number(2, "  ")).keys("0{Enter}");
    user.then(number(2, " 2")).then(number(3, "  ")).keys("B{Enter}").then(number(3, "  "));
    fill({"0", "-50", "10", "20"});
    told("kleiner sein als seine Breite").then(number(3, "  ")).keys("{Enter}{Enter}");
    fill({"200", "10"}).keys("{Up}{Down}").then(number(3, "  ")).keys("Y{Enter}").then(number(3, " 3"));
    // Deleting the row being completed brings the empty row back in its place.
    user.keys("W{Enter}").then(number(4, "  ")).keys("{Alt+s}").then(number(3, " 3")).then(number(4, "  "));
    // {Esc} leaves without the overlap check, so the plate at -50 mm stays although it cuts 5 mm
    // into the I100.
    user.keys("{Esc}");
    Dun_vtyp_input(input, section);
    ASSERT_EQ(section.rows.size(), 2U);
    EXPECT_EQ(section.rows[0], sampleProfile(ShapeKind::I));
    EXPECT_EQ(section.rows[1].outline(), samplePlate(0.2F, 0.01F, 'Y', 0, -0.05F).outline());
}

TEST_F(ThinWindows, TheRowsShowTheWholeNameAndAllOfANewOne) {
    section.sectionNameG = "HEB300 + 2 L100x";
    user.expect(" HEB300 + 2 L100x ").keys("{Alt+n}").type("Kranbahn").keys("{Enter}").then([&] {
        // The pattern allows nothing but blanks between the new name and the next caption, so a
        // leftover of the longer old name would break the match.
        EXPECT_THAT(user.screen(), testing::ContainsRegex(" Kranbahn +Profilskizze")) << "nothing left of the old name";
    });
    user.keys("{Esc}");
    Dun_vtyp_input(input, section);
    EXPECT_EQ(section.sectionNameG, "Kranbahn");
}

TEST_F(ThinWindows, ASectionNameOfSixteenCharactersIsShownAndKeptWhole) {
    const SectionName name = "HEB300 + 2 L100x";
    struct Case {
        ThinKind kind;
        std::string keys; // to the name's field, where the plates' window begins
        Cell field;
    };
    for (const auto& [kind, keys, field] :
         {Case{ThinKind::Plates, "", {5, 19}}, Case{ThinKind::Rows, "{Alt+n}", {14, 32}}}) {
        SCOPED_TRACE(static_cast<char>(kind));
        section.sectionNameS = section.sectionNameG = name;
        if (!keys.empty())
            user.keys(keys);
        user.then([&] { EXPECT_EQ(user.text(field.row, field.column, SectionName::width), name.view()); });
        // Enter confirms the name unchanged. A field shorter than sixteen characters would write
        // back a cut name here.
        user.keys("{Enter}{Esc}");
        if (kind == ThinKind::Plates)
            Dun_styp(input, section);
        else
            Dun_vtyp_input(input, section);
        EXPECT_EQ((kind == ThinKind::Plates ? section.sectionNameS : section.sectionNameG).view(), name.view());
    }
}

TEST_F(ThinWindows, RowDropsAngleAndHolesWithItsFamilyOrKind) {
    section.rows = {drilled(sampleProfile(ShapeKind::I, 0, 0, 90), {{2, 0, 0.01F}}),
                    drilled(sampleProfile(ShapeKind::Angle, 0, 0, 180), {{2, 0.03F, 0.01F}})};
    // The first row's new family brings its own profile, without the old angle and hole. The click
    // reaches the kind of the second row, where B makes it a plate, whose elementKind is 0.
    fill({"W", "2"}).click(9, 9).keys("B{Enter}{Esc}");
    Dun_vtyp_input(input, section);
    EXPECT_EQ(section.rows[0], sampleProfile(ShapeKind::Channel));
    EXPECT_EQ(section.rows[1].elementKind(), 0);
    EXPECT_EQ(section.rows[1].angle, 0);
    EXPECT_TRUE(section.rows[1].holes.empty());
}

TEST_F(ThinWindows, TabOrPlusOnARowsAngleTakesNoAngleThatItsProfileRefuses) {
    // An I section lies at 0 or 90 degrees only; the angle above it, the default of its field, is 180.
    for (const char* key : {"{Tab}", "+"}) {
        SCOPED_TRACE(key);
        section.rows = {sampleProfile(ShapeKind::Angle, 0, 0, 180), sampleProfile(ShapeKind::I, 0, 0.2F)};
        user.click(9, 47).keys(key).then(
            [&] { EXPECT_EQ(trim(user.text(25, 14, 56)), "Wert aus der Liste erwartet"); });
        // The refused 180 leaves the cursor in the angle's field, so 90 goes there and is
        // accepted.
        user.keys("90{Enter}{Esc}");
        Dun_vtyp_input(input, section);
        EXPECT_EQ(section.rows[1].angle, 90);
    }
}

TEST_F(ThinWindows, AFamilyWithoutProfilesLeavesARowItsProfile) {
    const ThinElement drilledI = drilled(sampleProfile(ShapeKind::I, 0, 0, 90), {{2, 0, 0.01F}});
    section.rows = {drilledI};
    fill({"W", "8"}).keys("{Esc}");
    Dun_vtyp_input(input, section);
    ThinElement expected = drilledI;
    // Unlike a family with profiles, an empty one changes the index alone: profile, angle and hole
    // stay.
    expected.familyIndex = 8;
    EXPECT_THAT(section.rows, ElementsAre(expected));
    EXPECT_EQ(user.beeps(), 0);
}

TEST_F(ThinWindows, RowOfAFamilyWithANegativeSignHasTheHolesOfAProfile) {
    section.rows = {sampleProfile(ShapeKind::I)};
    // The negative sign makes elementKind -1. Code that took only positive kinds for profiles
    // would treat this row as a plate and not ask for a side.
    section.rows[0].profile.family.words.sign = -1;
    user.keys("{Alt+l}").expect("Seite").keys("{Esc}{Esc}");
    Dun_vtyp_input(input, section);
    EXPECT_EQ(section.rows[0].elementKind(), -1);
}

TEST_F(ThinWindows, FullRowTableRefusesAnInsertAndDeletesCleanly) {
    // Twenty rows fill the table. Steps of 1/8 m are exact in binary, so the rows left after the
    // deletion can be compared for equality.
    for (int row = 0; row < 20; ++row)
        section.rows.push_back(sampleProfile(static_cast<ShapeKind>(1 + row % 7), static_cast<float>(row) / 8));
    const std::vector<ThinElement> rest(section.rows.begin() + 1, section.rows.end());
    user.keys("{Alt+e}");
    told("Tabelle ist voll").keys("{Alt+s}{Esc}");
    Dun_vtyp_input(input, section);
    EXPECT_EQ(section.rows, rest);
}

TEST_F(ThinWindows, ValuesOnlyLeavesTheStructureAlone) {
    section.rows = {sampleProfile(ShapeKind::I)};
    // In this mode {Alt+s} must not delete the row. The two values typed next are y and z, after
    // which the cursor leaves the table.
    user.keys("{Alt+s}");
    fill({"10", "20"}).then(cursorAt(25, 76)).keys("{Esc}");
    Dun_vtyp_input(input, section, TableMode::ValuesOnly);
    EXPECT_THAT(section.rows, ElementsAre(sampleProfile(ShapeKind::I, 0.01F, 0.02F)));
}

TEST_F(ThinWindows, PanelKeepsNothingOfAWiderSection) {
    const auto pictureOf = [&](float angle) {
        section.rolledProfile.angle = angle;
        drawSectionPanel(console, section);
        std::vector<std::uint32_t> pixels;
        console.canvas().read([&](const window::Raster& raster) {
            pixels.assign(raster.data(), raster.data() + raster.size().width * raster.size().height);
        });
        return pixels;
    };
    const std::vector<std::uint32_t> upright = pictureOf(0);
    // Proves that the two turns give different pictures; without it the last comparison would pass
    // even if nothing were drawn.
    EXPECT_FALSE(pictureOf(90) == upright);
    EXPECT_TRUE(pictureOf(0) == upright);
}

TEST_F(ThinWindows, RandomInputKeepsTheLimits) {
    const std::function<void()> windows[] = {[&] { Dun_wtyp(input, section); }, [&] { Dun_styp(input, section); },
                                             [&] { Dun_vtyp_input(input, section); }};
    // The tables start nearly full, the rows with 19 of 20, so that random inserts soon meet the
    // limits.
    section.plates.assign(11, drilled(samplePlate(0.2F, 0.01F, 'Y'), std::vector<ThinHole>(5, {0, 0, 0.01F})));
    for (int row = 0; row < 19; ++row)
        section.rows.push_back(sampleProfile(static_cast<ShapeKind>(1 + row % 7)));
    for (unsigned seed = 1; const auto& window : windows) {
        user.random(seed++, 1500);
        // Random keys may close a window early, so it is reopened until the 1500 inputs are used
        // up and ScriptEnded breaks the loop. The fixed seeds 1 to 3 make a failure repeatable.
        EXPECT_THROW(while (true) window(), window::ScriptEnded);
    }
    EXPECT_LE(section.plates.size(), ThinSection::maxPlates);
    EXPECT_LE(section.rows.size(), ThinSection::maxRows);
    for (const ThinElement& plate : section.plates)
        EXPECT_LE(plate.holes.size(), ThinElement::maxHoles);
}

} // namespace
} // namespace vx
