// Extents, outlines and dimension chains of solid pictures.
#include "framework/plot/recorder.h"
#include "section/solid/dimension_chains.h"
#include "section/solid/part_picture.h"
#include "section/solid/section_picture.h"
#include "tests/support/solid/solid_parts.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using test::rectanglePart;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct SolidPicture : testing::Test {
    PlotSettings settings;
    PlotRecorder recorder;
    Plotter plotter{settings, recorder};
    const PictureFrame frame = Winini(0, 0, 0, 0, ViewportKind::Mask);

    // The texts keep the order in which they were drawn, so tests that compare with `ElementsAre`
    // also fix that order.
    std::vector<std::string> labels() const {
        std::vector<std::string> texts;
        for (const PlotLabel& label : recorder.labels())
            texts.emplace_back(trim(label.text));
        return texts;
    }
    // Outlines are told from chains and axes by their pen, so this count depends on pen 4 being
    // used for nothing else in the picture.
    long outlineLines() const {
        return std::ranges::count_if(recorder.lines(), [](const PlotLine& line) { return line.style.pen == 4; });
    }
};

TEST(SolidExtents, ContainTheOriginAndAlwaysHaveAnArea) {
    // The origin joins the box: a part from {1, 2} to {4, 6} gives {0, 0} to {4, 6}. Holes count
    // like other parts. A regular polygon counts with its whole circle, so three corners on a
    // diameter of 2 still give -1 to 1. A box without height is widened by 1, as for the part that
    // is 5 wide and 0 high, and so the scale never divides by zero.
    const std::pair<std::vector<SolidPart>, Box> cases[] = {
        {{}, {{-10, -10}, {10, 10}}},
        {{rectanglePart({1, 2}, 3, 4)}, {{0, 0}, {4, 6}}},
        {{rectanglePart({1, 2}, 3, 4), test::circlePart({-1, 0}, 2, Material::Hole)}, {{-2, -1}, {4, 6}}},
        {{{.shape = SolidShape::RegularPolygon, .dimensions = {3, 2}}}, {{-1, -1}, {1, 1}}},
        {{rectanglePart({0, 0}, 5, 0)}, {{0, -1}, {5, 0}}},
        {{SolidPart{}}, {{-0.5, -0.5}, {0.5, 0.5}}},
    };
    for (const auto& [parts, expected] : cases) {
        const Box box = Qs_m2aze_extents({.parts = parts});
        EXPECT_TRUE(box.min == expected.min && box.max == expected.max) << expected.max.y << ' ' << expected.max.z;
    }
}

TEST(DimensionChain, CollapsesTwoShortNeighboursOrThreeShortInARow) {
    // A collapsed chain becomes one segment with the sum of all its lengths: {30, 5, 5, 30} turns
    // into 70 and not into 30, 10, 30. One short segment is left alone, whether at an end as in
    // {10, 5} or at both ends as in {5, 30, 5}. The limit for three in a row lies between {7, 7,
    // 5}, which collapses to 19, and {7, 7, 6}, which stays.
    const std::pair<std::vector<double>, std::vector<double>> cases[] = {
        {{5, 5, 5, 5, 5}, {25}}, {{30, 5, 5, 30}, {70}}, {{7, 7, 5}, {19}},        {{30, 7, 7, 5}, {49}},
        {{7, 7, 6}, {7, 7, 6}},  {{10, 5}, {10, 5}},     {{5, 30, 5}, {5, 30, 5}}, {{3}, {3}},
    };
    for (const auto& [lengths, expected] : cases)
        EXPECT_EQ(dic_mass_collapse(lengths), expected) << lengths.size() << " segments from " << lengths.front();
}

TEST_F(SolidPicture, DimensionsEveryDistinctCoordinateOnce) {
    const SolidSection tee{.parts = {rectanglePart({0, 0}, 1.2F, 0.2F), rectanglePart({0.4F, 0.2F}, 0.3F, 0.7F)}};
    drawSectionPicture(plotter, frame, tee, LengthUnit::Centimetre);
    // Across, the edges at 0, 0.4, 0.7 and 1.2 give 40, 30 and 50 after the total of 120. Upwards,
    // the chain reads 70 and then 20 after the total of 90. The edge shared by both parts at z =
    // 0.2 is measured once.
    EXPECT_THAT(labels(), ElementsAre("120", "40", "30", "50", "90", "70", "20", "Y", "Z"));
    // Each rectangle is drawn with its own four edges, so the shared stretch is drawn twice.
    EXPECT_EQ(outlineLines(), 8);
}

TEST_F(SolidPicture, ShowsALengthWithTwoDecimalsAtMostInEveryUnit) {
    const SolidSection wall{.parts = {rectanglePart({0, 0}, 0.365F, 12.3456F)}};
    // Further decimals are cut off and not rounded, as 12.3456 m becomes 12.34. Zeros at the end
    // are dropped, so 365 mm has no decimals at all.
    const std::pair<LengthUnit, std::vector<std::string>> cases[] = {
        {LengthUnit::Millimetre, {"365", "12345.6", "Y", "Z"}},
        {LengthUnit::Centimetre, {"36.5", "1234.56", "Y", "Z"}},
        {LengthUnit::Metre, {"0.36", "12.34", "Y", "Z"}},
    };
    for (const auto& [unit, expected] : cases) {
        // The recorder keeps everything it is given, so each unit needs an empty one.
        recorder.clear();
        drawSectionPicture(plotter, frame, wall, unit);
        EXPECT_EQ(labels(), expected);
    }
}

TEST_F(SolidPicture, KeepsTheSegmentsOfWideNumbersWithoutLettingThemOverlap) {
    // The two small parts step down diagonally and give neighbouring segments of 85.5 in both
    // chains. These numbers are wide for their segments, which is where they could run into each
    // other. The rest across is 1000 - 500 - 2 * 85.5 = 329.
    const SolidSection section{.parts = {rectanglePart({0, 0}, 1, 0.2F), rectanglePart({0.5F, 0.2F}, 0.0855F, 0.0855F),
                                         rectanglePart({0.5855F, 0.2855F}, 0.0855F, 0.0855F)}};
    const PictureFrame besideTheParts = Winini(37, 2, 6, 2, ViewportKind::Mask);
    drawSectionPicture(plotter, besideTheParts, section, LengthUnit::Millimetre);
    EXPECT_THAT(labels(), ElementsAre("1000", "500", "85.5", "85.5", "329", "371", "85.5", "85.5", "200", "Y", "Z"));

    // The box that a number covers, as its chain runs along or up.
    const auto boxOf = [](const PlotLabel& label) {
        const double along = static_cast<double>(label.text.size()) * label.width;
        const PlotPoint at = label.origin;
        // Text on an upright chain is turned, so its length runs upwards from the origin and its
        // height extends to the left.
        return label.angle == 0 ? PlotBox{at.x, at.x + along, at.y, at.y + label.height}
                                : PlotBox{at.x - label.height, at.x, at.y, at.y + along};
    };
    // The last two labels are the axis letters, which are not part of the chains.
    const std::vector<PlotLabel> numbers(recorder.labels().begin(), recorder.labels().end() - 2);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        for (std::size_t j = i + 1; j < numbers.size(); ++j) {
            const PlotBox a = boxOf(numbers[i]);
            const PlotBox b = boxOf(numbers[j]);
            // Two boxes are apart if one ends before the other begins in at least one direction;
            // touching is allowed.
            EXPECT_TRUE(a.x2 <= b.x1 || b.x2 <= a.x1 || a.y2 <= b.y1 || b.y2 <= a.y1) << i << " and " << j;
        }
    }
}

TEST_F(SolidPicture, AShiftMovesPartsAndChainsAlike) {
    const SolidSection section{.parts = {rectanglePart({0, 0}, 30, 50)}};
    Fenster(plotter, frame, {-120, 120, -90, 90}, ChainRoom::None);
    Qs_m2aze_drawSection(plotter, section, LengthUnit::Metre);
    const PlotBox before = recorder.extent();
    recorder.clear();
    Qs_m2aze_drawSection(plotter, section, LengthUnit::Metre, {8, 4});
    // The shift's second value points down like z, while plot coordinates grow upwards, so 4 is
    // subtracted from both y limits. The extent covers all recorded lines, and a chain that stayed
    // behind would change it.
    EXPECT_EQ(recorder.extent(), (PlotBox{before.x1 + 8, before.x2 + 8, before.y1 - 4, before.y2 - 4}));
}

TEST_F(SolidPicture, APolygonIsDrawnAsFarAsItIsEntered) {
    SolidPart part{.points = {{0, 0}}};
    drawPartPicture(plotter, frame, part, LengthUnit::Millimetre);
    // A single point gives neither a line nor a number.
    EXPECT_EQ(outlineLines(), 0);
    EXPECT_THAT(labels(), ElementsAre("Y", "Z"));

    recorder.clear();
    part.points.push_back({0.3F, 0});
    drawPartPicture(plotter, frame, part, LengthUnit::Millimetre);
    // Two points give one edge, not a second one back to the start, and the chain already measures
    // it.
    EXPECT_EQ(outlineLines(), 1);
    EXPECT_THAT(labels(), UnorderedElementsAre("1", "2", "Y", "Z", "300"));
}

TEST_F(SolidPicture, APolygonOfFewerThanThreeCornersHasNeitherOutlineNorAxes) {
    // The triangle stands on a circle of diameter 60. Its side is 60 * sin 60° = 51.96, which its
    // top corner splits into two halves of 25.98, and its height is 30 + 15 = 45. With two corners
    // just the diameter is written, and with none not even that.
    const std::pair<SolidPart, std::vector<std::string>> cases[] = {
        {{.shape = SolidShape::RegularPolygon}, {}},
        {{.shape = SolidShape::RegularPolygon, .dimensions = {0, 0.6F}}, {}},
        {{.shape = SolidShape::RegularPolygon, .dimensions = {2, 0.6F, 1}}, {"60"}},
        {{.shape = SolidShape::RegularPolygon, .dimensions = {3, 0.6F, 1}},
         {"Y", "Z", "51.96", "25.98", "25.98", "45"}},
    };
    for (const auto& [part, expected] : cases) {
        recorder.clear();
        drawPartPicture(plotter, frame, part, LengthUnit::Centimetre);
        EXPECT_EQ(labels(), expected) << part.dimension(1) << " corners";
        EXPECT_EQ(outlineLines(), part.dimension(1) > 2 ? 3 : 0);
    }
}

TEST_F(SolidPicture, TakesSixtyPolygonsOfNinetyNineCorners) {
    const SolidPart round{.shape = SolidShape::RegularPolygon, .dimensions = {99, 1}};
    // The parts all lie in the same place. Drawing does not check the arrangement, so this is
    // enough to reach the largest number of outline lines.
    drawSectionPicture(plotter, frame, {.parts = std::vector(maxSolidParts, round)}, LengthUnit::Metre);
    EXPECT_EQ(outlineLines(), maxSolidParts * 99);
}

} // namespace
} // namespace vx
