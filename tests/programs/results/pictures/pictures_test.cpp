// The pictures of results, read back from their metafiles.
#include "base/code_page.h"
#include "base/format.h"
#include "framework/plot/recorder.h"
#include "platform/os/files.h"
#include "programs/results/pictures/diagram.h"
#include "programs/results/pictures/pictures.h"
#include "tests/support/compute/jobs.h"
#include "tests/support/sandbox.h"
#include "tests/support/solid/solid_parts.h"

#include <gmock/gmock.h>

#include <functional>

namespace vx {
namespace {

using test::platePart;
using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

using Routine = void (*)(const PictureOutput&, const SectionInput&, const compute::sectionResults&);

// linesOf() finds lines by pen and colour together, so these two values must match the stroke in
// which the routines draw a solid section's outline.
constexpr Stroke outlineStroke{Colour::Text, 4};
constexpr double closeEnough = 0.01; // plot units

/// What lies in one half of a picture.
struct Copy {
    // Holds diagram, section and dimensions. The six axis lines are cut off before the copy is
    // stored, so extentOf(lines) gives the drawing without its axes or bar.
    std::vector<PlotLine> lines; ///< above the scale bar
    PlotPoint centroid;
    PlotPoint barStart;
    // Stays 0 until the bar's number has been read, and measure() divides by it.
    double barLength = 0;
    double barValue = 0;

    // Filters a copy of the lines, so one Copy can be asked for several strokes in turn. Colour
    // counts from 1 and standardColours from 0, hence the index one lower.
    std::vector<PlotLine> linesOf(Stroke stroke) const {
        std::vector<PlotLine> found = lines;
        std::erase_if(found, [&](const PlotLine& line) {
            return line.style.pen != stroke.pen ||
                   line.style.colour != standardColours.at(static_cast<int>(stroke.colour) - 1);
        });
        return found;
    }
    PlotBox extent(Stroke stroke) const { return extentOf(linesOf(stroke)); }
    /// The value that an engineer reads off an ordinate with the scale bar.
    double measure(double length) const { return length / barLength * barValue; }
};

struct Picture {
    std::vector<Copy> copies;
    std::vector<std::string> labels;
};

/// A copy is drawn as: diagram, section, axes (six lines), remark, scale bar (three lines and its number).
class PictureReader : public Tracer {
public:
    Picture picture;

private:
    void drawLine(const PlotLine& line) override { lines_.push_back(line); }

    void drawLabel(const PlotLabel& label) override {
        picture.labels.push_back(label.text);
        if (label.text == "Z") {
            // The fourth of the six axis lines starts at the centroid. It has to be read before
            // the resize below drops the axes.
            const PlotPoint centroid = lines_.end()[-3].from;
            lines_.resize(lines_.size() - 6);
            // The exchange leaves lines_ empty, so that the next line to arrive, the first of the
            // scale bar, is found at index 0.
            picture.copies.push_back({std::exchange(lines_, {}), centroid});
        } else if (label.text.find('E') != std::string::npos) {
            // The first of the bar's three lines is its full length. The other two are not read.
            const PlotPoint run = lines_.at(0).to - lines_.at(0).from;
            picture.copies.back().barStart = lines_.at(0).from;
            picture.copies.back().barLength = std::hypot(run.x, run.y);
            picture.copies.back().barValue = parseReal(label.text).value();
            // Without this the bar of the left copy would be counted among the lines of the right
            // one.
            lines_.clear();
        }
    }

    // Lines not yet assigned to a copy; emptied after the axes and again after the bar.
    std::vector<PlotLine> lines_;
};

// A test first fills results with computeThin() or computeSolid(), may then alter input or
// results, and calls draw() as often as it likes: draw() computes nothing and shows what stands in
// the two members at that moment.
struct ResultPictures : testing::Test {
    test::Sandbox sandbox;
    SectionInput input;
    compute::sectionResults results;
    PrintStream print;
    std::vector<std::string> progress;

    ResultPictures() { sandbox.addShippedData(); }

    void computeThin(const std::vector<std::string>& plates, std::vector<std::string> cases = {}) {
        // The spacing cuts a plate of 0.2 m into ten pieces of 20 mm, since 0.2 / 0.021 = 9.5 is
        // rounded up. Tests below count on these stations.
        results = test::runJob(test::thinJob(plates, test::StressBlock{.spacing = 0.021, .cases = std::move(cases)}));
        // A failed assertion leaves this helper only; the calling test runs on.
        ASSERT_FALSE(results.failed());
    }

    /// The parts are rectangles.
    void computeSolid(std::vector<SolidPart> parts, std::vector<std::string> cases, double spacing = 0.06) {
        // The section is handed over twice: as job text for the computation and as parts in input
        // for the drawing. Both must describe the same shape, or diagram and outline would part.
        std::string text;
        // A part holds its height as dimension 1 and its width as dimension 2, while
        // test::rectangle takes the width first.
        for (const SolidPart& part : parts)
            text += test::rectangle(part.insertion.point(), part.dimension(2), part.dimension(1),
                                    test::Material{static_cast<int>(part.material)});
        // The move must follow the loop, which still reads the parts.
        input.solid.parts = std::move(parts);
        results = test::runJob(test::solidJob(text, test::StressBlock{.spacing = spacing, .cases = std::move(cases)}));
        ASSERT_FALSE(results.failed());
    }

    // Runs one routine and gives back a Picture for each file it asked for, in the order of
    // asking; a routine that draws nothing gives an empty vector.
    std::vector<Picture> draw(Routine routine) {
        PlotSettings settings = PlotSettings::Lbconf();
        PlotRecorder screen;
        Plotter plotter(settings, screen);
        std::vector<std::string> names;
        // The count of names so far numbers the files: the second picture gets 102, as in
        // dat0007.102. Each draw() starts again at 101 and reuses the names, so the pictures have
        // to be read back before it returns.
        const auto nextFile = [&] {
            names.push_back(Posnsr(7, 101 + static_cast<int>(names.size())));
            return OutputFile{names.back(), names.back()};
        };
        // Empties the print, so that lines() and records() belong to the latest draw(). progress
        // is not emptied and grows from call to call.
        print.restart();
        routine({print, plotter, nextFile, [&](auto, std::string_view detail) { progress.emplace_back(detail); }},
                input, results);

        std::vector<Picture> pictures;
        for (const std::string& name : names) {
            const Metafile metafile = os::parseFile(name, parseMetafile);
            EXPECT_FALSE(metafile.damaged) << name;
            // A fresh reader for each file, as lines_ and picture carry over from one play() to
            // the next.
            PictureReader reader;
            reader.play(metafile);
            pictures.push_back(reader.picture);
        }
        return pictures;
    }
};

/// Web 300 x 10 between the centre lines of two flanges 200 x 10.
std::vector<std::string> iSection() {
    // The web is entered 0.29 long, from one flange's inner face to the other's, because the
    // flanges at ±0.15 take 0.005 each. Over all the section is 0.2 wide and 0.31 high.
    return {platePart({0, -0.15}, 0.2, 0.01, 0), platePart({}, 0.29, 0.01, 90), platePart({0, 0.15}, 0.2, 0.01, 0)};
}

// Its area is 0.3 * 0.5 = 0.15 m² and its centroid lies at (0.15, 0.25); the expected stresses
// below rest on both.
const SolidPart beam = test::rectanglePart({0, 0}, 0.3F, 0.5F);

TEST(LeadDigit, RoundsToOneDigitWithHalvesUp) {
    // Zero has no leading digit and comes back as it is. 149 falls to 100 and 150 rises to 200,
    // and 9.6 rounds over into the next power of ten.
    const std::pair<double, double> cases[] = {{0, 0},    {0.034, 0.03}, {0.036, 0.04}, {0.1, 0.1},
                                               {9.6, 10}, {149, 100},    {150, 200}};
    for (const auto& [x, expected] : cases)
        EXPECT_DOUBLE_EQ(Sxva_leadDigit(x), expected) << x;
}

TEST_F(ResultPictures, EachPictureGetsItsHeadingAndItsControlRecords) {
    using enum PrintCommand;
    // Normal stresses take one copy for a load case and two copies to a picture, so three cases
    // give one full picture and one with a single copy.
    computeThin(iSection(), {"10 0 0 0 0 0 0 0", "0 0 0 10 0 0 0 0", "0 0 0 0 10 0 0 0"});
    const std::vector<vx::Picture> pictures = draw(Sxva_unz);
    ASSERT_THAT(pictures, SizeIs(2));
    EXPECT_THAT(pictures[0].copies, SizeIs(2));
    EXPECT_THAT(pictures[1].copies, SizeIs(1));
    EXPECT_THAT(print.lines(), ElementsAre("", EndsWith("LF  1 links, LF  2 rechts"), "", "", EndsWith("LF  3"), ""));
    // Nine records to a picture: those of the second start at index 9, and 10, 16 and 17 are its
    // keep-together, rows and file records.
    ASSERT_THAT(print.records(), SizeIs(18));
    EXPECT_EQ(print.records()[10], PrintRecord(ControlRecord{KeepTogether, 15}));
    EXPECT_EQ(print.records()[16], PrintRecord(ControlRecord{PictureRows, 12}));
    EXPECT_EQ(print.records()[17], PrintRecord(ControlRecord{Picture, 0, "dat0007.102"}));
    // The call reports once, however many pictures it makes.
    EXPECT_THAT(progress, ElementsAre(padded("Normalspannungen", 25)));

    input.setLengthUnit(LengthUnit::Millimetre);
    draw(Sxva_du);
    // Three pictures of nine records. The third, for warping, starts at index 18, which puts its
    // keep-together record at 19 and its heading at 20.
    ASSERT_THAT(print.records(), SizeIs(27));
    EXPECT_EQ(print.records()[19], PrintRecord(ControlRecord{KeepTogether, 27}));
    EXPECT_EQ(print.records()[20],
              PrintRecord(
                  ControlRecord{Heading, 0, padded(toDos("Wölbordinate w [mm²] und Wölbflächenmoment Sw [mm4]"), 59)}));
}

TEST_F(ResultPictures, WithoutLoadCasesOnlyThePlatesAreDrawn) {
    computeThin(iSection());
    for (const Routine routine : {Sxva_unz, Sxva_usz})
        EXPECT_THAT(draw(routine), IsEmpty());
    computeSolid({beam}, {});
    for (const Routine routine : {Sxva_diz, Sxva_inz, Sxva_isz})
        EXPECT_THAT(draw(routine), IsEmpty());
    EXPECT_THAT(print.records(), IsEmpty());
}

TEST_F(ResultPictures, TheScaleBarsMeasureAnISectionInEveryUnit) {
    computeThin(iSection());
    for (const LengthUnit unit : {LengthUnit::Millimetre, LengthUnit::Centimetre, LengthUnit::Metre}) {
        input.setLengthUnit(unit);
        // Units to the metre, for example 1000 for millimetres. Dividing by its first, second,
        // third or fourth power brings lengths, warping ordinates, static moments and warping
        // moments back to metres.
        const double f = lengthFactor(unit);
        const std::vector<Picture> pictures = draw(Sxva_du);
        ASSERT_THAT(pictures, SizeIs(3));
        // The section's top edge is the flange's face, so what rises above it is the ordinate.
        // Plot y points up while z points down.
        const auto overTopFlange = [](const Copy& copy) {
            return copy.measure(copy.extent(ordinateStroke).y2 - copy.extent(plateStroke).y2);
        };
        // b/2; t b²/8; b h/4; t b² h/16
        EXPECT_NEAR(overTopFlange(pictures[0].copies[0]) / f, 0.1, 1e-4);
        // With b = 0.2, t = 0.01 and h = 0.3 between the flanges' centre lines: 0.01 * 0.04 / 8 =
        // 5e-5.
        EXPECT_NEAR(overTopFlange(pictures[0].copies[1]) / std::pow(f, 3), 5e-5, 1e-7);
        // The third picture holds the warping ordinate on the left, 0.2 * 0.3 / 4 = 0.015, and its
        // static moment on the right, 0.01 * 0.04 * 0.3 / 16 = 7.5e-6.
        EXPECT_NEAR(overTopFlange(pictures[2].copies[0]) / std::pow(f, 2), 0.015, 1e-5);
        EXPECT_NEAR(overTopFlange(pictures[2].copies[1]) / std::pow(f, 4), 7.5e-6, 1e-8);
    }
}

TEST_F(ResultPictures, TheValuesAtThePlatesEndsSetTheScales) {
    // Flanges 100 x 10, their centre lines 300 apart, and a web 290 x 10 between them: W = 0.1 m, H = 0.31 m.
    computeThin(
        {platePart({0, -0.15}, 0.1, 0.01, 0), platePart({}, 0.29, 0.01, 90), platePart({0, 0.15}, 0.1, 0.01, 0)});
    const std::vector<Picture> pictures = draw(Sxva_du);
    ASSERT_THAT(pictures, SizeIs(3));
    const Copy& ofY = pictures[0].copies.at(0);
    // Serves as the ruler for W in what follows, so no scale factor of the plot is needed.
    const double flange = ofY.extent(plateStroke).width(); // 0.1 m
    EXPECT_NEAR((ofY.extent(ordinateStroke).y2 - ofY.extent(plateStroke).y2) / flange, 0.2, 1e-3) << "W/5 for b/2";

    // Sy is t b 0.15 at the ends of the web and grows by t h²/8 to its middle; the ends get W/4.
    const double atEnd = 0.01 * 0.1 * 0.15;
    // 1.5e-4 + 1.05e-4 = 2.55e-4 m³, which is 1.70 times the value at the web's ends.
    const double inMiddle = atEnd + 0.01 * 0.29 * 0.29 / 8;
    const Copy& ofSy = pictures[1].copies.at(1);
    // Takes the web's ordinates near mid-height only. The limit of half a flange, 0.05 m from the
    // centroid, keeps out those of the flanges at 0.15 m.
    double middle = 0;
    for (const PlotLine& line : ofSy.linesOf(ordinateStroke))
        for (const PlotPoint end : {line.from, line.to})
            if (std::abs(end.y - ofSy.centroid.y) < 0.5 * flange)
                middle = std::max(middle, std::abs(end.x - ofSy.centroid.x));
    // The ends get 0.25 W, so the middle stands out 0.25 * 1.70 = 0.425 W: the larger value in the
    // middle does not shrink the scale.
    EXPECT_NEAR(middle / flange, 0.25 * inMiddle / atEnd, 2e-3);
    EXPECT_NEAR(ofSy.measure(middle), inMiddle * 1e6, 0.5) << "cm³";
}

TEST_F(ResultPictures, AStaticMomentThatVanishesAtEveryEndTakesItsScaleFromTheSection) {
    // Along a plate on the z axis Sz is 0: the scale is that of H² W / 25, and the bar shows half of it.
    computeThin({platePart({}, 0.2, 0.01, 90)});
    // H = 0.2 and W = 0.01 give 0.04 * 0.01 / 25 = 1.6e-5 m³, or 16 cm³. The bar stands for half
    // of that, 8 cm³, and is W/8 long.
    const Copy upright = draw(Sxva_du).at(0).copies.at(1);
    const double perMetre = upright.extent(plateStroke).height() / 0.2;
    EXPECT_DOUBLE_EQ(upright.barValue, 8) << "cm³";
    EXPECT_NEAR(upright.barLength / perMetre, 0.01 / 8, 1e-5);
    EXPECT_NEAR(upright.extent(ordinateStroke).width(), 0, closeEnough);

    // Across a level plate Sz is 0 at both ends but t b²/8 in the middle: at that scale it would leave the picture, so
    // the greatest value gets W/4. Of its seven strips, those nearest the middle end at 3/7 and 4/7.
    computeThin({platePart({}, 0.2, 0.01, 0)});
    const Copy level = draw(Sxva_du).at(0).copies.at(1);
    // On a level plate the ordinates stand upright, so the height of their extent is the greatest
    // one.
    const double height = level.extent(ordinateStroke).height();
    // The greatest value at a strip's end gets W/4, not the 50 cm³ in the very middle: scaled by
    // those the ratio would be 0.25 * 48 / 49 = 0.245, outside the tolerance.
    EXPECT_NEAR(height / level.extent(plateStroke).width(), 0.25, 2e-3);
    // The parabola 4 x (1 - x) gives 4 * 3/7 * 4/7 = 48/49 at those strip ends, hence 48.98 of 50
    // cm³.
    EXPECT_NEAR(level.measure(height), 50.0 * 48 / 49, 0.1) << "cm³";
}

TEST_F(ResultPictures, OrdinatesStandAtRightAnglesOnASlantingPlate) {
    // In cm and cm³: b/2 cos 45°, and t b² cos 45° / 8 in the middle.
    const double greatest[] = {10 * std::sqrt(0.5), 50 * std::sqrt(0.5)};
    for (const double angle : {45, 135}) {
        computeThin({platePart({}, 0.2, 0.01, angle)});
        const Picture picture = draw(Sxva_du).at(0);
        for (int side = 0; side < 2; ++side) {
            const Copy& copy = picture.copies.at(side);
            // The plate's normal in plot axes. The angle changes its sign because plot y points up
            // and z down.
            const PlotPoint normal = rotated(PlotPoint{0, 1}, -toRadians(angle));
            double farthest = 0;
            for (const PlotLine& line : copy.linesOf(ordinateStroke)) {
                const PlotPoint tip = line.to - copy.centroid;
                // Only the part along the normal counts. The part along the plate tells where the
                // ordinate stands, not how long it is.
                farthest = std::max(farthest, std::abs(tip.x * normal.x + tip.y * normal.y));
            }
            // Here the strips number nine: 0.2 / (0.0707 / 3) = 8.5, rounded to 8, plus 1. The
            // ends nearest the middle lie at 4/9 and 5/9, where the parabola reaches 80/81 of its
            // height, 1.2 % short and within the 2 % allowed.
            EXPECT_NEAR(copy.measure(farthest), greatest[side], 0.02 * greatest[side]) << angle;
        }
    }
}

TEST_F(ResultPictures, ASinglePlateIsDrawnAboutItsCentroidWhereverItWasEntered) {
    for (const double angle : {0, 90}) {
        // The plate's centre is far from the input's origin, so a diagram drawn about the origin
        // would miss the centroid at once.
        computeThin({platePart({1, 0.3}, 0.2, 0.01, angle)}, {"10 0 0 0 0 0 0 0"});
        for (const Routine routine : {Sxva_du, Sxva_unz, Sxva_usz}) {
            for (const Picture& picture : draw(routine)) {
                for (const Copy& copy : picture.copies) {
                    EXPECT_NEAR(copy.extent(plateStroke).centre().x, copy.centroid.x, closeEnough);
                    EXPECT_NEAR(copy.extent(plateStroke).centre().y, copy.centroid.y, closeEnough);
                    // On the upright plate y about the centroid is nothing but rounding. Strips a
                    // third of such a y long would run into vast numbers.
                    EXPECT_LT(copy.lines.size(), 400U);
                }
            }
        }
    }
    // results still holds the last plate of the loop, the upright one, whose ordinates of the
    // static moment lie level; hence the width.
    const Copy moment = draw(Sxva_du).at(1).copies.at(1);
    // Of its seven strips, those nearest the middle end at 3/7 and 4/7 of t b²/8.
    EXPECT_NEAR(moment.measure(moment.extent(ordinateStroke).width()), 50.0 * 48 / 49, 0.1) << "cm³";
}

TEST_F(ResultPictures, WhatWasNotComputedOrIsRoundingIsNotDrawn) {
    // The side plates, 0.19 long, fit between the inner faces of the level ones at ±0.095, which
    // closes the section to a box.
    computeThin({platePart({0, -0.1}, 0.21, 0.01, 0), platePart({0, 0.1}, 0.21, 0.01, 0),
                 platePart({-0.1, 0}, 0.19, 0.01, 90), platePart({0.1, 0}, 0.19, 0.01, 90)},
                {"0 0 10 0 0 0 0 0"});
    const std::vector<Picture> ofBox = draw(Sxva_du);
    ASSERT_THAT(ofBox, SizeIs(2));
    // The copy is still there with its plates and bar; it is the ordinates that are left out, and
    // the remark says why.
    EXPECT_THAT(ofBox[1].copies.at(1).linesOf(ordinateStroke), IsEmpty());
    EXPECT_THAT(ofBox[1].labels, Contains("nicht berechnet"));
    EXPECT_THAT(draw(Sxva_usz).at(0).labels, Contains("ohne Schub aus Querkraft"));

    // The web reaches from 0.005 to 0.175, so it begins at the flange's face. Both centre lines
    // meet in the shear centre, and any warping ordinates left over are rounding.
    computeThin({platePart({0, 0}, 0.2, 0.01, 0), platePart({0, 0.09}, 0.17, 0.013, 90)});
    EXPECT_THAT(draw(Sxva_du), SizeIs(2)) << "a T does not warp";
}

TEST_F(ResultPictures, APlatesStressesRunAroundItsFacesAndEnds) {
    computeThin({platePart({}, 0.2, 0.01, 90)}, {"0 0 40 0 0 0 0 0"});
    const Picture picture = draw(Sxva_usz).at(0);
    // Ten pieces on each face and two at each end.
    EXPECT_THAT(picture.copies[0].linesOf(plateStroke), SizeIs(24));
    // The ordinates run at 45°, so the extent grows past the plate by 1/√2 of the longest one, and
    // √2 turns that back into its length.
    const auto greatest = [](const Copy& copy) {
        return copy.measure((copy.extent(ordinateStroke).width() - copy.extent(plateStroke).width()) * std::sqrt(2));
    };
    // 1.5 * 40 / (0.2 * 0.01) = 30000 kN/m², which reads as 30.
    EXPECT_NEAR(greatest(picture.copies[0]), 30, 0.1) << "1.5 V/A";
    // Under shear alone the equivalent stress is √3 times the shear stress, about 52.
    EXPECT_NEAR(greatest(picture.copies[1]), 30 * std::sqrt(3), 0.2);
}

TEST_F(ResultPictures, APlatesStressesStopAtTheEndsOfAHole) {
    // Stations every 20 mm; those at 0 and ±20 mm lie in the hole of 50 mm, four stay on either side of it, and the
    // hole's ends at ±25 mm get one each.
    computeThin({platePart({}, 0.2, 0.01, 90, {"0 0.05 0"})}, {"0 0 40 0 0 0 0 0"});
    const Copy copy = draw(Sxva_usz).at(0).copies.at(0);
    // Four pieces on each face and two at each end, on either side; the bands stand on them.
    EXPECT_THAT(copy.linesOf(plateStroke), SizeIs(24));
    const double perMetre = copy.extent(plateStroke).height() / 0.2;
    // The distance of each piece's ends from the centroid along the plate; the smallest shows how
    // near to the middle the faces are drawn.
    std::vector<double> reach;
    for (const PlotLine& line : copy.linesOf(plateStroke))
        for (const PlotPoint end : {line.from, line.to})
            reach.push_back(std::abs(end.y - copy.centroid.y) / perMetre);
    EXPECT_THAT(std::ranges::min(reach), DoubleNear(0.025, 1e-6)) << "up to the hole's ends, and nothing over it";
}

TEST_F(ResultPictures, ANotchedPlatesStressesEndWhereTheNotchBegins) {
    // A plate 200 × 10 mm along z with notches of 30 mm: the plate's ends that they take carry no band, and the bands
    // end at the notches' inner ends, 70 mm from the plate's centre.
    const struct {
        std::vector<std::string> notches;
        double from, to; // along the plate, from its centre
    } cases[] = {
        {{"0.085 0.03 0"}, -0.1, 0.07},
        {{"0.085 0.03 0", "-0.085 0.03 0"}, -0.07, 0.07},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notches.size());
        computeThin({platePart({}, 0.2, 0.01, 90, c.notches)}, {"0 0 40 0 0 0 0 0"});
        const Copy copy = draw(Sxva_usz).at(0).copies.at(0);
        const PlotBox faces = copy.extent(plateStroke);
        // The thickness gives the scale here, since the notches shorten the drawn length that is
        // to be checked.
        const double perMetre = faces.width() / 0.01;
        EXPECT_NEAR(faces.height() / perMetre, c.to - c.from, 1e-5) << "the bands stand on the faces";
        // The centroid has to lie halfway along the steel that is left. With one notch that is 15
        // mm from the plate's own centre.
        EXPECT_NEAR((copy.centroid.y - faces.y1) / perMetre, (c.to - c.from) / 2, 1e-5) << "about the steel's centroid";
    }
}

TEST_F(ResultPictures, TheCopiesAndTheirBarsStandWhereTheLayoutPlansThem) {
    // The box of a plate 0.2 m long on the z axis: 0.08 m wide, 0.28 m high, and twice as wide for two copies.
    computeThin({platePart({}, 0.2, 0.01, 90)}, {"0 0 40 0 0 0 0 0"});
    const double width = 0.16;
    const double height = 0.28;
    for (const Routine routine : {Sxva_unz, Sxva_usz}) {
        const Picture picture = draw(routine).at(0);
        const Copy& left = picture.copies.at(0);
        const double perMetre = left.extent(plateStroke).height() / 0.2;
        // One load case makes a single copy for the normal stresses but two for the shear
        // stresses, so the number of copies is taken from the picture. The box counts as 0.16 m
        // wide either way.
        for (int side = 0; side < static_cast<int>(picture.copies.size()); ++side) {
            const Copy& copy = picture.copies[side];
            // From (ymin - 0.08 W, zmin + 0.04 (zmax - zmin)) and 0.7 W further right, the centroids 0.7 W apart.
            const PlotPoint start{-0.04 - 0.08 * width + 0.7 * width * side, -height / 2 + 0.04 * height};
            EXPECT_NEAR(copy.centroid.x - left.centroid.x, 0.7 * width * side * perMetre, closeEnough);
            // For the left copy this is -0.04 - 0.0128 + 0.016 = -0.0368 m from the centroid, and
            // 0.112 m more for the right one.
            EXPECT_NEAR(copy.barStart.x - left.centroid.x, (start.x + 0.1 * width) * perMetre, closeEnough);
            // Both copies' bars stand at the same depth, -0.14 + 0.0112 = -0.1288 m.
            EXPECT_NEAR(copy.barStart.y - left.centroid.y, start.y * perMetre, closeEnough);
        }
    }
}

TEST_F(ResultPictures, ThePlatesBarsStandBelowTheSectionAsTheLayoutPlansThem) {
    struct Case {
        std::vector<std::string> plates;
        double width, height; ///< between the extreme fibres
        double distance;      ///< of the right copy: 3.2 H - 2 W when taller than wide, else 2 W
        double barDepth;      ///< below the centroid: H when taller than wide, else 2 H or W/5 if that is more
    };
    const Case cases[] = {
        {iSection(), 0.2, 0.31, 3.2 * 0.31 - 2 * 0.2, 0.31},
        {{platePart({0, -0.05}, 0.3, 0.01, 0), platePart({}, 0.09, 0.01, 90), platePart({0, 0.05}, 0.3, 0.01, 0)},
         0.3,
         0.11,
         0.6,
         0.22},
    };
    for (const Case& c : cases) {
        computeThin(c.plates);
        const std::vector<Picture> pictures = draw(Sxva_du);
        ASSERT_THAT(pictures, SizeIs(3));
        for (int number = 0; number < 3; ++number) {
            const Picture& picture = pictures[number];
            const Copy& left = picture.copies.at(0);
            const double perMetre = left.extent(plateStroke).width() / c.width;
            for (int side = 0; side < 2; ++side) {
                const Copy& copy = picture.copies.at(side);
                // Each bar begins under the left edge of its own copy.
                const PlotPoint start{-c.width / 2 + side * c.distance, -c.barDepth};
                EXPECT_NEAR(copy.centroid.x - left.centroid.x, side * c.distance * perMetre, closeEnough);
                EXPECT_NEAR(copy.barStart.x - left.centroid.x, start.x * perMetre, closeEnough)
                    << "W = " << c.width << ", picture " << number + 1;
                EXPECT_NEAR(copy.barStart.y - left.centroid.y, start.y * perMetre, closeEnough)
                    << "W = " << c.width << ", picture " << number + 1;
            }
        }
    }
}

TEST_F(ResultPictures, ABarWhoseNumberWouldMeetAPlateStandsBelowTheDrawing) {
    // Planned 2 H or W/5 below a level plate, a bar's number would stand on the plate.
    computeThin({platePart({}, 0.2, 0.01, 0)});
    constexpr double numberTop = 5 + 2.6; // above the bar, in plot units
    const Picture picture = draw(Sxva_du).at(0);
    // The planned depth is the greater of 2 * 0.01 and 0.2 / 5, that is 0.04 m. The check takes in
    // the ordinates too, as copy.lines holds them with the plate.
    for (const Copy& copy : picture.copies)
        EXPECT_LT(copy.barStart.y + numberTop, extentOf(copy.lines).y1);
}

TEST_F(ResultPictures, APlatesStripsAreAThirdOfTheFarthestYLong) {
    // Round(b / (a third of the greatest |y| at the plates' ends)) + 1 strips. A T's web halves its flange.
    struct Case {
        std::vector<std::string> plates;
        std::size_t strips;
    };
    // The first flange reaches y = 0.03, so a strip is 0.01 long: each half of the flange gets 3 +
    // 1 and the web 0.4 / 0.01 + 1 = 41. With y = 0.01 a strip is 0.0033 long, and the web gets
    // 121.
    const Case cases[] = {
        {{platePart({}, 0.06, 0.01, 0), platePart({0, 0.2}, 0.4, 0.01, 90)}, 2 * 4 + 41},
        {{platePart({}, 0.02, 0.01, 0), platePart({0, 0.2}, 0.4, 0.01, 90)}, 2 * 4 + 121},
        {{platePart({}, 0.2, 0.01, 90)}, 7}, // with no y at all, a third of the greatest |z|
    };
    for (const Case& c : cases) {
        computeThin(c.plates);
        const Copy ofZ = draw(Sxva_du).at(1).copies.at(0);
        // Each strip is drawn with four lines.
        EXPECT_EQ(ofZ.linesOf(ordinateStroke).size(), 4 * c.strips) << c.strips;
    }
}

TEST_F(ResultPictures, TheWarpingPictureNeedsWarpingOrdinatesOrTheirStaticMoments) {
    struct Case {
        double omega, staticMoment; // at one end of a plate
        std::size_t pictures;
    };
    // Either value is enough by itself. 1e-21 passes for rounding and leaves the picture out,
    // while 1e-19 brings it in.
    const Case cases[] = {{0, 0, 2}, {1e-21, 1e-21, 2}, {1e-21, 0, 2}, {0, 1e-19, 3}, {1e-19, 0, 3}};
    // An angle does not warp: every plate runs through its shear centre.
    computeThin({platePart({0.05, 0}, 0.1, 0.01, 0), platePart({0, 0.05}, 0.1, 0.01, 90)});
    EXPECT_THAT(draw(Sxva_du), SizeIs(2));
    // A copy of the computed result, from which each case starts afresh.
    const kernel::SectionResult angle = *results.thin;
    for (const Case& c : cases) {
        results.thin = angle;
        for (resultPlate& plate : results.thin->plates)
            plate.omega0 = plate.omega1 = plate.somega0 = plate.somega1 = 0;
        // One value at one end of the last plate must do, so every plate and both of its ends have
        // to be looked at.
        results.thin->plates.back().omega1 = c.omega;
        results.thin->plates.back().somega1 = c.staticMoment;
        EXPECT_EQ(draw(Sxva_du).size(), c.pictures) << c.omega << " " << c.staticMoment;
    }
}

TEST_F(ResultPictures, ABarThatWouldCrossADimensionStandsBelowTheDrawing) {
    computeSolid({beam}, {"1500 0 0 0 0 0 0 0", "-300 0 0 0 0 0 0 0"});
    const Picture picture = draw(Sxva_inz).at(0);
    // The lines of a copy include its dimensions, so the bar must lie below the lowest of those as
    // well.
    for (const Copy& copy : picture.copies)
        EXPECT_LT(copy.barStart.y, extentOf(copy.lines).y1);
}

TEST_F(ResultPictures, TensionPointsDownToTheRightAtTheStatedScale) {
    computeSolid({beam}, {"1500 0 0 0 0 0 0 0", "-300 0 0 0 0 0 0 0"});
    const Picture picture = draw(Sxva_inz).at(0);
    // 1500 / 0.15 = 10000 kN/m², read as 10, and -300 / 0.15 gives -2.
    const double stresses[] = {10, -2};
    for (int side = 0; side < 2; ++side) {
        const Copy& copy = picture.copies.at(side);
        const PlotBox outline = copy.extent(outlineStroke);
        // Under an even stress the band is the outline moved by one ordinate. The extent of both
        // together has its centre moved by half as much, hence the factor 2.
        const PlotPoint ordinate = (copy.extent(ordinateStroke).centre() - outline.centre()) * 2;
        EXPECT_NEAR(ordinate.y, -ordinate.x, closeEnough);
        // x keeps its sign, so compression, which points up to the left, is read as negative.
        EXPECT_NEAR(copy.measure(ordinate.x * std::sqrt(2)), stresses[side], 0.01);
        // The outline's height stands for 0.5 m. Both copies' ordinates come out 0.09 m long
        // although the stresses are 10 and -2, as each copy has its own scale.
        EXPECT_NEAR(std::abs(ordinate.x) / outline.height() * 0.5, 0.707 * 0.3 * 0.3, 1e-4);
    }
}

TEST_F(ResultPictures, TheGridsOfARectangleShowItsParabolas) {
    computeSolid({beam}, {"0 0 100 0 0 0 0 0"}, 0.061);
    // How far a stroke reaches past the outline sideways. For ordinates at 45° the callers
    // multiply by √2.
    const auto bulge = [](const Copy& copy, Stroke stroke) {
        return copy.extent(stroke).width() - copy.extent(outlineStroke).width();
    };
    const Picture moments = draw(Sxva_diz).at(0);
    // 7 columns and 11 rows of points.
    EXPECT_THAT(moments.copies[0].linesOf(ordinateStroke), SizeIs(6 * 11 + 7 * 10));
    EXPECT_NEAR(moments.copies[0].measure(bulge(moments.copies[0], ordinateStroke)), 9375, 5) << "b h²/8 in cm³";
    const Copy& aboutZ = moments.copies[1];
    // h b²/8 = 0.5 * 0.09 / 8 = 0.005625 m³. About z the ordinates stand upright, so the top edges
    // are compared.
    EXPECT_NEAR(aboutZ.measure(aboutZ.extent(ordinateStroke).y2 - aboutZ.extent(outlineStroke).y2), 5625, 5);

    const std::vector<Picture> shear = draw(Sxva_isz);
    ASSERT_THAT(shear, SizeIs(2));
    EXPECT_THAT(shear[0].copies[0].linesOf(gridStroke), SizeIs(6 * 11 + 7 * 10 + 1)) << "the grid, and one ordinate";
    EXPECT_NEAR(bulge(shear[0].copies[0], tipStroke), 0, closeEnough) << "no Vy";
    // 1.5 * 100 / 0.15 = 1000 kN/m², which reads as 1.
    EXPECT_NEAR(shear[0].copies[1].measure(bulge(shear[0].copies[1], tipStroke) * std::sqrt(2)), 1, 0.01) << "1.5 V/A";
    // The second picture shows the principal stresses: tension leaves the outline on the right,
    // compression on the left, each by more than one plot unit.
    EXPECT_GT(shear[1].copies[0].extent(tipStroke).x2, shear[1].copies[0].extent(outlineStroke).x2 + 1) << "tension";
    EXPECT_LT(shear[1].copies[1].extent(tipStroke).x1, shear[1].copies[1].extent(outlineStroke).x1 - 1);
    EXPECT_THAT(print.lines(), Contains(HasSubstr("Hauptspannungen")));
}

TEST_F(ResultPictures, AGridRunsOnPastAPointThatIsNotOnIt) {
    computeSolid({beam}, {"0 0 100 0 0 0 0 0"}, 0.061);
    // Draws anew at each call, so the second call shows the results as altered in between.
    const auto gridLines = [&] {
        std::vector<std::pair<PlotPoint, PlotPoint>> ends;
        for (const PlotLine& line : draw(Sxva_diz).at(0).copies.at(0).linesOf(ordinateStroke))
            ends.emplace_back(line.from, line.to);
        return ends;
    };
    const auto whole = gridLines();
    ASSERT_THAT(whole, SizeIs(6 * 11 + 7 * 10));

    // A user's stress point in the middle of the first column.
    compute::StressResults& stresses = *results.stresses;
    // Finds where the section's inner points begin, because the points and the stresses of every
    // case share one index.
    const auto first =
        std::ranges::find(stresses.cases.front(), compute::PointState::Inner, &compute::PointStresses::state);
    // Five further on is inside the first column, which has 11 points. The position is kept as a
    // number, since the insertions below invalidate iterators.
    const auto at = static_cast<std::ptrdiff_t>(first - stresses.cases.front().begin()) + 5;
    stresses.points.insert(stresses.points.begin() + at, {.part = 0, .at = {0.1, 0.2}});
    // Each case needs an entry at the same place; otherwise all later stresses would slip by one
    // point.
    for (std::vector<compute::PointStresses>& stressCase : stresses.cases)
        stressCase.insert(stressCase.begin() + at, {.state = compute::PointState::User});
    EXPECT_TRUE(gridLines() == whole);
}

TEST_F(ResultPictures, TheOutlineLiesOnTheGridOfAReinforcedSection) {
    // The reinforcement lies at z = 0.445 to 0.455, well below the beam's middle, and draws the
    // weighted centroid away from it. Grid and outline meet at their edges only if both are placed
    // about the same point.
    computeSolid({beam, test::rectanglePart({0.05F, 0.445F}, 0.2F, 0.01F, Material::Reinforcement)},
                 {"0 0 100 50 0 0 0 0"});
    const Picture picture = draw(Sxva_isz).at(0);
    for (const Copy& copy : picture.copies) {
        EXPECT_NEAR(copy.extent(gridStroke).y2, copy.extent(outlineStroke).y2, closeEnough);
        EXPECT_NEAR(copy.extent(gridStroke).x1, copy.extent(outlineStroke).x1, closeEnough);
    }
}

TEST_F(ResultPictures, AHoleIsFreeOfTheGrid) {
    // The hole reaches from 0.07 to 0.23 and from 0.12 to 0.38, centred on the beam, so the
    // centroid stays in the middle and half the hole's size, 0.08 by 0.13, bounds it.
    computeSolid({beam, test::rectanglePart({0.07F, 0.12F}, 0.16F, 0.26F, Material::Hole)}, {"0 0 100 0 0 0 0 0"});
    const Copy copy = draw(Sxva_isz).at(0).copies.at(0);
    const double perMetre = copy.extent(outlineStroke).height() / 0.5;
    // Guards the loop below, which would pass without a single grid line.
    ASSERT_THAT(copy.linesOf(gridStroke), testing::Not(IsEmpty()));
    for (const PlotLine& line : copy.linesOf(gridStroke)) {
        const PlotPoint end = (line.to - copy.centroid) * (1 / perMetre);
        EXPECT_TRUE(std::abs(end.x) > 0.08 || std::abs(end.y) > 0.13);
    }
}

TEST_F(ResultPictures, TheGridsLeaveADuctAndARingsBoreBlankAsTheComputationFoundThem) {
    // Centred at (0.5, 0.5) with diameters of 1 and 0.6, so that the bore's radius is 0.3.
    const SolidPart ring{.shape = SolidShape::Ring, .insertion = {0.5F, 0.5F}, .dimensions = {1, 0.6F}};
    struct Case {
        const char* name;
        std::vector<SolidPart> parts;
        std::string text;
        // Tells whether a point lies more than 1 mm inside the cavity; grid lines that end on its
        // edge do not count.
        std::function<bool(Point)> inCavity; ///< in input coordinates
    };
    const Case cases[] = {
        {"duct off the centre",
         {test::rectanglePart({}, 0.6F, 1), test::rectanglePart({0.1F, 0.2F}, 0.2F, 0.2F, Material::Hole)},
         test::rectangle({}, 0.6, 1) + test::rectangle({0.1, 0.2}, 0.2, 0.2, test::Material::Hole),
         [](Point at) { return at.y > 0.1 + 1e-3 && at.y < 0.3 - 1e-3 && at.z > 0.2 + 1e-3 && at.z < 0.4 - 1e-3; }},
        {"ring",
         {ring},
         test::solidPart(7, test::Material::Concrete, {}, {1, 0.6}),
         [](Point at) {
             return distance(at, {0.5, 0.5}) < 0.3 - 1e-3;
         }},
    };
    for (const Case& c : cases) {
        // computeSolid() writes rectangles only, so parts and job text are set here side by side
        // for the ring's sake.
        input.solid.parts = c.parts;
        results = test::runJob(
            test::solidJob(c.text, test::StressBlock{.spacing = 0.07, .cases = {"0 100 100 0 0 0 0 0"}, .cuts = {}}));
        ASSERT_FALSE(results.failed()) << c.name;
        const auto linesIntoTheCavity = [&] {
            int count = 0;
            const Picture components = draw(Sxva_isz).at(0);
            for (const Copy& copy : components.copies) {
                // Both sections are 1 m high.
                const double perMetre = copy.extent(outlineStroke).height() / 1.0;
                // Goes back from the plot to the input through the computed centroid, which the
                // duct moves off the middle. z is taken with a minus because plot y points up.
                const auto inInput = [&](PlotPoint end) {
                    const PlotPoint run = (end - copy.centroid) * (1 / perMetre);
                    return Point{results.solid->ideal.ys + run.x, results.solid->ideal.zs - run.y};
                };
                // Makes sure that a count of 0 comes from a blank cavity and not from a missing
                // grid.
                EXPECT_THAT(copy.linesOf(gridStroke), testing::SizeIs(testing::Gt(100))) << c.name;
                for (const PlotLine& line : copy.linesOf(gridStroke))
                    count += c.inCavity(inInput(line.from)) || c.inCavity(inInput(line.to));
            }
            return count;
        };
        EXPECT_EQ(linesIntoTheCavity(), 0) << c.name;

        // A results file of an earlier computation kept its points in the cavity on the grid, and shows them so.
        for (compute::PointStresses& point : results.stresses->cases.front())
            if (point.state == compute::PointState::Outside)
                point.state = compute::PointState::Inner;
        // The same count must now find lines, which also shows that it is able to see them.
        EXPECT_GT(linesIntoTheCavity(), 0) << c.name;
    }
}

TEST_F(ResultPictures, TheCopiesAndTheirDimensionsStayClearOfLongOrdinates) {
    // The section lies 40 m from the input's origin, and its ordinates are long beside its height
    // of 2 m.
    computeSolid({test::rectanglePart({40, 10}, 6, 2)}, {"1000 0 0 0 0 0 0 0", "-1000 0 0 0 0 0 0 0"}, 0.6);
    const Picture picture = draw(Sxva_inz).at(0);
    const Copy& left = picture.copies.at(0);
    EXPECT_LT(extentOf(left.lines).x2, extentOf(picture.copies.at(1).lines).x1);
    // A box that took in the origin would be 46 m wide for a section of 6 m and would leave the
    // outline far smaller.
    EXPECT_GT(left.extent(outlineStroke).width(), 25) << "the input's origin takes no room";
    const PlotBox band = left.extent(ordinateStroke);
    // The dimensions are the thin lines in the text colour. Each must end to the right of the band
    // of ordinates or below it.
    for (const PlotLine& line : left.linesOf({Colour::Text, 1}))
        EXPECT_TRUE(line.to.x > band.x2 || line.to.y < band.y1);
}

} // namespace
} // namespace vx
