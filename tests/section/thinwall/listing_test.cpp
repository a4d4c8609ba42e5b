// The listing of thin-walled sections, with the shipped masks.
#include "section/thinwall/listing.h"

#include "base/code_page.h"
#include "framework/plot/recorder.h"
#include "platform/os/files.h"
#include "tests/support/profiles/sample_profiles.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using test::drilled;
using test::samplePlate;
using test::sampleProfile;
using testing::EndsWith;
using testing::HasSubstr;

// Renders thin-walled sections through Dun_i and compares the output with literal text. The helper
// sets the display factor first, then joins the stream's records into one string: control records
// become bracketed lines, and text records lose their trailing blanks and are converted from the
// DOS code page. Section lengths are in metres, so a factor of 1000 prints mm, 100 prints cm and 1
// prints m. The picture test takes another path and reads back the metafile that
// listSectionPicture wrote.
struct ThinListing : testing::Test {
    ThinListing() { sandbox.addShippedData(); }

    /// The listing's text, with its control records as "<command argument>".
    std::string listed(float factor) {
        Qs_abmes(section.display, factor);
        PrintStream stream;
        Dun_i(stream, section);
        std::string text;
        for (const PrintRecord& record : stream.records())
            if (const auto* control = std::get_if<ControlRecord>(&record))
                text += "<" + std::to_string(int(control->command)) + " " + std::to_string(control->argument) + ">\n";
            else
                text += fromDos(trimRight(std::get<std::string>(record))) + "\n";
        return text;
    }

    test::Sandbox sandbox;
    ThinSection section;
};

TEST_F(ThinListing, RolledProfile) {
    section.rolledProfile = sampleProfile(ShapeKind::T, 0, 0, 90);
    section.sectionNameW = "T80";
    EXPECT_EQ(listed(1000), "\n<9 3>\n<30 0>\n\n Walzprofil T80                Drehung um  90°\n");
    section.rolledProfile.holes = {{2, 0.05F, 0.013F}};
    EXPECT_THAT(listed(100), HasSubstr("\n   1  Steg                 5.000         1.30\n"));
    // This name says nothing about the shape, so the listing puts the family's letter in front of
    // it, whereas "T80" stands alone.
    section.sectionNameW = "automatisch";
    EXPECT_THAT(listed(1), HasSubstr("Walzprofil T automatisch "));
}

TEST_F(ThinListing, RoundTubeHasAnglesInPlaceOfSides) {
    // A tube hole's position is an angle in degrees and is not scaled: 135 prints as 135.0, while
    // the diameter 0.02 becomes 20.0.
    section.rolledProfile = drilled(sampleProfile(ShapeKind::RoundTube), {{1, 135, 0.02F}});
    EXPECT_THAT(listed(1000), EndsWith(R"(
<13 0>
 Nr.  Winkel      Durchmesser
         [°]             [mm]

<14 0>
   1   135.0             20.0
<15 0>
)"));
}

TEST_F(ThinListing, PlatesNameEachPlateOnceAmongTheHoles) {
    section.kind = ThinKind::Plates;
    section.plates = {samplePlate(0.2F, 0.01F, 'Y'), samplePlate(0.1F, 0.008F, 'Z', -0.02F, 0.055F)};
    EXPECT_THAT(listed(1), EndsWith("\n    2     -0.02000     0.05500    0.1000    0.0080     Z\n<15 0>\n"));
    // Plate 1 has no holes and is left out of this table; the number 2 is printed beside the first
    // hole of its plate and left blank on the next line.
    section.plates[1].holes = {{0, -0.02F, 0.013F}, {0, 0.02F, 0.017F}};
    EXPECT_THAT(listed(1000), EndsWith(R"(
<14 0>
    2     1       -20.00         13.0
          2        20.00         17.0
<15 0>
)"));
}

TEST_F(ThinListing, RowsShowOnlyTheColumnsOfTheirKind) {
    section.kind = ThinKind::Rows;
    section.rows = {
        drilled(sampleProfile(ShapeKind::Angle, -1.2F, 0.03F, 270), {{2, 0.04F, 0.017F}, {1, 0.03F, 0.013F}}),
        sampleProfile(ShapeKind::I), drilled(sampleProfile(ShapeKind::RoundTube), {{0, 45, 0.02F}})};
    section.rows[1].setRolled(false);
    section.rows[1].plateWidth = 0.2F;
    section.rows[1].plateThickness = 0.01F;
    section.rows[1].holes = {{0, 0.05F, 0.021F}};
    const std::string text = listed(1000);
    EXPECT_THAT(text, HasSubstr(R"(
   1   W  L100x50x8       -1200.00   30.00 270
   2   B                      0.00    0.00       200.0   10.0  Y
)"));
    EXPECT_THAT(text, EndsWith(R"(
<14 1>
   1       1   Schenkel h            40.00         17.0
           2   Schenkel b            30.00         13.0
   2       1   Blech                 50.00         21.0
   3       1   Rohr, Lage in °         45.         20.0
<15 0>
)"));
}

TEST_F(ThinListing, HeadingShowsTheWholeSixteenCharacterNameOfEveryKind) {
    // Each kind has its own name field, so all three are set. Sixteen characters fill the field,
    // so a mask that is one column too narrow would cut the name and fail the test.
    section.sectionNameW = "HEB300+2xL100x10";
    section.sectionNameS = "HEB300+2xL100x10";
    section.sectionNameG = "HEB300+2xL100x10";
    for (const ThinKind kind : {ThinKind::Rolled, ThinKind::Plates, ThinKind::Rows}) {
        section.kind = kind;
        EXPECT_THAT(listed(1000), HasSubstr("HEB300+2xL100x10")) << "kind " << char(kind);
    }
}

TEST_F(ThinListing, PictureShowsTheSectionWithZDownwardAndItsHoles) {
    section.rolledProfile = drilled(sampleProfile(ShapeKind::I), {{1, 0.015F, 0.01F}});
    section.rolledProfile.profile.family.words.sign = -1;
    PlotSettings settings = PlotSettings::Lbconf();
    PlotRecorder screen;
    Plotter plotter(settings, screen);
    PrintStream stream;
    listSectionPicture(stream, plotter, section, {"dat0001.101", "dat0001.101"});

    EXPECT_EQ(stream.records().back(), PrintRecord(ControlRecord{PrintCommand::Picture, 0, "dat0001.101"}));
    const PlotRecorder picture(os::parseFile("dat0001.101", parseMetafile));
    const PlotBox extent = picture.extent();
    EXPECT_NEAR(extent.height() / extent.width(), 2, 1e-3);
    // The hole is drawn last, so the last line is one of its edges. Side 1 lies at negative z,
    // which the picture shows at the top: the edge must be right of the centre and within the
    // upper tenth, 10 of the profile's 100 mm.
    const PlotLine& holeEdge = picture.lines().back();
    EXPECT_GT(holeEdge.to.x, extent.centre().x);
    EXPECT_GT(holeEdge.to.y, extent.y2 - 0.1 * extent.height());
}

} // namespace
} // namespace vx
