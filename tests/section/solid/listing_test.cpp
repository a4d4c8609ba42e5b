// The listing of solid parts, with the shipped masks.
#include "framework/plot/recorder.h"
#include "platform/os/files.h"
#include "section/solid/listing.h"
#include "tests/support/sandbox.h"
#include "tests/support/solid/solid_parts.h"

#include <gmock/gmock.h>

#include <regex>

namespace vx {
namespace {

using testing::ElementsAre;

struct SolidListing : testing::Test {
    SolidListing() { sandbox.addShippedData(); }

    /// The lines below the head of the part's table, with single blanks between their words.
    std::vector<std::string> valueLines(const SolidPart& part, LengthUnit unit) {
        // The stream is used again for each call, and without the restart the lines of earlier
        // parts would still be in it.
        stream.restart();
        Dic_i(stream, {.parts = {part}}, unit);
        std::vector<std::string> lines;
        for (const std::string& line : stream.lines()) {
            // Each blank line throws away what was collected before it. What remains is the block
            // after the last blank line, which holds the values without title, headings and units.
            if (line.empty())
                lines.clear();
            else
                lines.push_back(std::regex_replace(std::string(trim(line)), std::regex(" +"), " "));
        }
        return lines;
    }

    test::Sandbox sandbox;
    PrintStream stream;
};

TEST_F(SolidListing, GroupsPartsByShapeAndKeepsTheirNumbers) {
    // The circle is part 1 and the rectangle part 2, yet the rectangle is listed first: the groups
    // follow the order of the shapes, and the numbers follow the order of the input.
    Dic_i(stream, {.parts = {test::circlePart({}, 0.25F, Material::Hole), test::rectanglePart({}, 0.3F, 0.5F)}},
          LengthUnit::Centimetre);
    EXPECT_THAT(stream.lines(),
                ElementsAre("", "Rechteck", "",                                                        //
                            "Nr.         b         h",                                                 //
                            "         [cm]      [cm]", "", "  2     30.00     50.00", "", "Kreis", "", //
                            "Nr.         d",                                                           //
                            "         [cm]", "",                                                       //
                            "  1     25.00"));
    // The six lines kept together run from the title "Rechteck" to the first row of values, so a
    // page break cannot part a heading from its table.
    EXPECT_EQ(stream.records()[1], PrintRecord(ControlRecord{PrintCommand::KeepTogether, 6}));
    EXPECT_EQ(stream.records().back(), PrintRecord(ControlRecord{PrintCommand::EndTable}));
}

TEST_F(SolidListing, ListsEveryShapesDimensionsInTheOrderOfItsHeadings) {
    // The rows stand in the order of the shape codes, by which they are looked up below. A free
    // polygon lists its points two to a line, each as number, y and z, so five points take three
    // lines. The other shapes begin with the number of the part, and the regular polygon follows
    // it with its corners, the letter of its position and its diameter.
    const std::vector<std::string> expected[] = {
        {"1 1 0.0 0.0 2 600.0 0.0", "3 800.0 300.0 4 400.0 700.0", "5 100.0 500.0"},
        {"1 200.0"},
        {"1 300.0 500.0"},
        {"1 300.0 800.0 1200.0 200.0"},
        {"1 300.0 800.0 900.0 200.0"},
        {"1 200.0 1000.0 800.0 150.0 500.0 250.0"},
        {"1 400.0"},
        {"1 60.0 100.0"},
        {"1 250.0 800.0 500.0 200.0 150.0"},
        {"1 250.0 800.0 500.0 200.0 150.0"},
        {"1 300.0 1000.0 350.0 250.0 500.0", "400.0 200.0 150.0"},
        {"1 300.0 1600.0 350.0 250.0 150.0", "450.0 280.0 180.0", "400.0 200.0 100.0", "500.0 220.0 120.0"},
        {"1 5 B 600.0"},
    };
    for (const SolidPart& part : test::partOfEveryShape()) {
        const auto& lines = expected[static_cast<int>(part.shape)];
        EXPECT_EQ(valueLines(part, LengthUnit::Millimetre), lines);
        // For centimetres the number of lines is compared, which shows that the other unit does
        // not change the layout.
        EXPECT_EQ(valueLines(part, LengthUnit::Centimetre).size(), lines.size());
        // The pattern asks for a last value below 1 with four decimals, so the last listed
        // dimension of every sample part has to be shorter than 1 m.
        EXPECT_THAT(valueLines(part, LengthUnit::Metre).back(), testing::ContainsRegex(" 0\\.[0-9]{4}$"));
    }
}

TEST_F(SolidListing, WritesThePictureAndNamesItInTheList) {
    PlotSettings settings;
    PlotRecorder screen;
    Plotter plotter(settings, screen);
    listSectionPicture(stream, plotter, {.parts = {test::rectanglePart({}, 0.3F, 0.5F)}}, LengthUnit::Centimetre,
                       {"dat0001.101", "dat0001.101"});
    EXPECT_EQ(stream.records().back(), PrintRecord(ControlRecord{PrintCommand::Picture, 0, "dat0001.101"}));
    // The file is read back and played into a recorder, so its content is tested as a drawing. The
    // 50 is the height of 0.5 m in centimetres.
    EXPECT_THAT(PlotRecorder(parseMetafile(os::readFile("dat0001.101"))).labels(),
                testing::Contains(testing::Field(&PlotLabel::text, "50")));
    // The picture goes to the file alone; the plotter passed in must not draw on its own screen.
    EXPECT_TRUE(screen.lines().empty());
}

} // namespace
} // namespace vx
