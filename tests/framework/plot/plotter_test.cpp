// The plotting routines, seen through a recorder and in the metafile.
#include "framework/plot/plotter.h"

#include "base/geometry.h"
#include "base/records.h"
#include "framework/plot/recorder.h"
#include "platform/os/files.h"
#include "tests/support/sandbox.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using testing::ElementsAre;

// It accepts anything with x and y, scales as well as points. A coordinate that is not a number
// fails, because the comparison is then false.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 1e-3 && std::abs(arg.y - y) < 1e-3;
}

// The plotter draws into `screen` with `settings`, so both are declared before it.
class Plotting : public testing::Test {
protected:
    // The texts come in the order in which they were drawn, which the tests compare.
    std::vector<std::string> texts() const {
        std::vector<std::string> texts;
        for (const PlotLabel& label : screen.labels())
            texts.push_back(label.text);
        return texts;
    }

    test::Sandbox sandbox;
    PlotSettings settings;
    PlotRecorder screen;
    Plotter plotter{settings, screen};
};

TEST_F(Plotting, AFilePictureHasItsFixedHeadAndNumberForms) {
    plotter.Metini("picture", {});
    plotter.Msetfa_colour(12);
    plotter.Moffst(0, -12.25);
    plotter.Mmove(0.05, 12.5);
    // Blanks alone leave no record in the file; only the "Y" does.
    plotter.Mcplot("  ");
    plotter.Mcplot("Y");
    // The file is read back only after Metend has finished the picture.
    plotter.Metend();
    // The numbers follow two rules: 12.5 is written without trailing zeros, while the small 0.05
    // gets seven digits and an exponent. The sizes in the head are divided by 2.54, as in 240 /
    // 2.54 = 94.48819.
    EXPECT_THAT(splitLines(os::readFile("picture")),
                ElementsAre("ANFANG METAFILE", "0 0", " 1", "94.48819 70.86614", " 2", "0 240. 0 180.", "91", " 1",
                            " 9", "9.448819 9.448819 0", "13", " 1", "14", " 1", " 140", "  12", " 3", "0 -12.25", " 4",
                            "0.5000000E-01 12.5", " 8", " 1", "Y"));
}

TEST_F(Plotting, AFileReplaysToTheDrawingOfTheScreen) {
    const auto draw = [&] {
        plotter.Mwscal({-1, 3, 0, 2});
        plotter.Mwbox(3, 2, 0, 0, 2, 1, 0.3);
        plotter.Msetwi(0.5);
        plotter.Mwcirc(1, 5, 15, 1, 1, 0.5, 0.25, 1, 2, 0.2);
        const double lengths[] = {20, 30};
        plotter.Mmasli({.lengths = lengths, .start = {50, 40}, .angle = 1, .extension = -10});
    };
    plotter.Metini({10, 5, 2, 1});
    draw();
    // With a file name the same calls go to the metafile and no longer to the recorder, so
    // `screen` still holds the first pass alone.
    plotter.Metini("picture", {10, 5, 2, 1});
    draw();
    plotter.Metend();

    const PlotRecorder file(parseMetafile(os::readFile("picture")));
    // The loop indexes both lists together, so unequal lengths must stop the test here.
    ASSERT_EQ(file.lines().size(), screen.lines().size());
    for (std::size_t i = 0; i < file.lines().size(); ++i) {
        const PlotLine& line = screen.lines()[i];
        EXPECT_THAT(file.lines()[i].from, IsAt(line.from.x, line.from.y));
        EXPECT_THAT(file.lines()[i].to, IsAt(line.to.x, line.to.y));
        EXPECT_EQ(file.lines()[i].style.pen, line.style.pen);
        EXPECT_EQ(file.lines()[i].style.lineType, line.style.lineType);
    }
    // Two lengths and their total, which the negative extension asks for.
    EXPECT_EQ(file.labels().size(), 3U);
    // The margins left 10, right 5, bottom 2 and top 1 on 80 columns and 25 rows give columns 11
    // to 75 and rows 2 to 23.
    EXPECT_EQ(settings.graphicWindow(), (GraphicWindow{11, 23, 75, 2}));
}

TEST_F(Plotting, TheWorldIsCentredWithEqualScalesAndIgnoresTheRotation) {
    plotter.Metini({40, 0, 0, 0});
    // The left margin of 40 columns leaves 120 by 180. A world of 1 by 3 allows 120 across but
    // only 60 upwards, so 60 holds for both. It is 60 wide and centred, which puts its origin at
    // 120 + 30 = 150.
    plotter.Mwscal({0, 1, 0, 3});
    // Turning by a quarter affects Mmove and Miplot, where (10, 0) plus (5, 0) ends at (0, 15),
    // but not the world line.
    plotter.Msetwi(pi / 2);
    plotter.Mwline(1, 1, 0, 0, 1, 3);
    plotter.Mmove(10, 0);
    plotter.Miplot(5, 0);
    EXPECT_THAT(screen.lines()[0].from, IsAt(150, 0));
    EXPECT_THAT(screen.lines()[0].to, IsAt(210, 180));
    EXPECT_THAT(screen.lines()[1].to, IsAt(0, 15));

    // A world of no width cannot give a horizontal scale; the scales stay at 60.
    plotter.Mwscal({0, 0, 0, 3});
    EXPECT_THAT(plotter.scale(), IsAt(60, 60));
}

TEST_F(Plotting, AWorldDisplacementIsScaledLikeAWorldPoint) {
    plotter.Metini({40, 0, 0, 0});
    plotter.Mwscal({0, 1, 0, 3});
    plotter.Mwmopl_move(0, 0);
    // Relative steps are multiplied by 60 but must not receive the origin's offset of 150 a second
    // time.
    plotter.Mwmopl_drawRel(1, 3);
    plotter.Mwmopl_moveRel(-1, 0);
    plotter.Mwmopl_drawRel(0, -3);
    ASSERT_EQ(screen.lines().size(), 2U);
    EXPECT_THAT(screen.lines()[0].from, IsAt(150, 0));
    EXPECT_THAT(screen.lines()[0].to, IsAt(210, 180));
    EXPECT_THAT(screen.lines()[1].from, IsAt(150, 180));
    EXPECT_THAT(screen.lines()[1].to, IsAt(150, 0));
}

TEST_F(Plotting, AnArcRunsThroughItsSweepInEitherDirection) {
    plotter.Metini({});
    // The last two arguments are a start angle and a sweep, not an end angle: from pi/2, a sweep
    // of -pi/2 ends at angle 0, on the right. Steps of 30 degrees make three lines.
    plotter.Mcirc(30, 100, 100, 20, 10, pi / 2, -pi / 2);
    ASSERT_EQ(screen.lines().size(), 3U);
    EXPECT_THAT(screen.lines().front().from, IsAt(100, 110));
    EXPECT_THAT(screen.lines().back().to, IsAt(120, 100));
}

TEST_F(Plotting, DimensionNumbersFollowTheirStyle) {
    using enum DimensionStyle;
    // Digits are cut, not rounded: 12.346 gives 12.34. Only a value very close to the next number
    // is lifted, as 29.9996 to 30. Below 1, Shortest keeps the "0." and the other styles drop it.
    // RaisedDigit puts a third decimal into a label of its own.
    const struct {
        DimensionStyle style;
        double value;
        std::vector<std::string> texts;
    } cases[] = {
        {Shortest, 12, {"12"}},
        {Shortest, 12.5, {"12.5"}},
        {Shortest, 12.345, {"12.34"}},
        {Shortest, 12.346, {"12.34"}},
        {Shortest, 29.9994, {"29.99"}},
        {Shortest, 29.9996, {"30"}},
        {Shortest, 0.25, {"0.25"}},
        {Shortest, 120, {"120"}},
        {OneDecimal, 10, {"10"}},
        {OneDecimal, 0.5, {"5"}},
        {RaisedDigit, 1.25, {"1.25"}},
        {RaisedDigit, 0.05, {"05"}},
        {RaisedDigit, 0.255, {"25", "5"}},
        {TwoDecimals, 12, {"12.00"}},
        {TwoDecimals, 0.25, {"25"}},
    };
    plotter.Metini({});
    for (const auto& test : cases) {
        screen.clear();
        const double length = 50;
        // The measured length stays 50 and the factor brings the number to the wanted value. The
        // positive extension adds no total, so each case has only its own texts.
        plotter.Mmasli({.lengths = {&length, 1}, .factor = test.value / length, .style = test.style, .extension = 10});
        EXPECT_EQ(texts(), test.texts) << test.value;
    }
}

TEST_F(Plotting, AnUprightChainCentresItsNumbersAndAddsTheTotal) {
    plotter.Metini({});
    const double lengths[] = {20, 40};
    // The total is drawn first. Its chain lies 10 beside the other and every number stands 2 off
    // its line, hence x = 108 and 98. Two digits of 2.54 each are centred by going back 2.54 from
    // the middle.
    plotter.Mmasli({.lengths = lengths, .start = {100, 30}, .angle = pi / 2, .extension = -10});
    EXPECT_THAT(texts(), ElementsAre("60", "20", "40"));
    EXPECT_THAT(screen.labels()[0].origin, IsAt(108, 60 - 2.54));
    EXPECT_THAT(screen.labels()[2].origin, IsAt(98, 70 - 2.54));
    EXPECT_DOUBLE_EQ(screen.labels()[2].angle, pi / 2);
}

TEST_F(Plotting, NumbersThatWouldRunTogetherTakeASecondRow) {
    plotter.Metini({});
    const double lengths[] = {7, 7, 7, 30};
    // A number of four characters is 10.16 wide over a length of 7. The first ends at 58.58 and
    // the second would start at 55.42, so it moves up by 4. The third starts at 62.42 and fits
    // into the first row again.
    plotter.Mmasli({.lengths = lengths, .start = {50, 40}, .factor = 85.5 / 7});
    EXPECT_THAT(texts(), ElementsAre("85.5", "85.5", "85.5", "366.42"));
    const double width = 4 * 2.54;
    EXPECT_THAT(screen.labels()[0].origin, IsAt(53.5 - width / 2, 42));
    EXPECT_THAT(screen.labels()[1].origin, IsAt(60.5 - width / 2, 46)) << "it would touch the first";
    EXPECT_THAT(screen.labels()[2].origin, IsAt(67.5 - width / 2, 42)) << "clear of the first";
    EXPECT_THAT(screen.labels()[3].origin, IsAt(86 - 1.5 * width / 2, 42));
}

TEST(Metafile, SkipsWhatItCannotUseAndSaysSo) {
    const struct {
        const char* records;
        bool damaged;
    } cases[] = {
        {" 2\n0 0 0 0\n", true}, {" 1\n0 5\n", true},      {" 6\n1 x\n", true},
        {" 6\n1e30 0\n", true},  {"77\nunknown\n", false}, {" 0\n-\n 6\n1 1\n", false},
    };
    // The records after each case must still be read, whatever came before: the offset (1, 1) and
    // the point (2, 3) give (3, 4). Bad sizes leave the window at its default. An unknown record
    // is passed over without counting as damage.
    for (const auto& test : cases) {
        const Metafile metafile = parseMetafile(std::string("head\n0 0\n") + test.records + " 3\n1 1\n11\n2 3\n10\n");
        EXPECT_EQ(metafile.damaged, test.damaged) << test.records;
        EXPECT_EQ(metafile.window(), (PlotBox{0, 240, 0, 180}));
        EXPECT_EQ(PlotRecorder(metafile).extent(), (PlotBox{3, 3, 4, 4})) << test.records;
    }
    // A text cut off in the middle of a record still gives a damaged metafile, while a text
    // without its second head line is refused with an exception.
    EXPECT_TRUE(parseMetafile("head\n0 0\n 8\n 3\n").damaged);
    EXPECT_THROW(parseMetafile("head\n"), DataError);
    // The tiny step and the huge sweep would ask for an enormous number of lines, so the replay
    // has to limit them.
    EXPECT_LT(PlotRecorder(parseMetafile("head\n0 0\n15\n1e-9 0 0 1 1 0 9e8 0\n")).lines().size(), 1000U);
}

TEST(Clipping, KeepsThePartInside) {
    const PlotBox box{0, 10, 0, 10};
    // The line rises 1 for every 2 across, so it leaves the box at x = 10 with y = 7.5.
    const auto cut = clipLine({{5, 5}, {25, 15}}, box);
    ASSERT_TRUE(cut);
    EXPECT_THAT(cut->from, IsAt(5, 5));
    EXPECT_THAT(cut->to, IsAt(10, 7.5));
    EXPECT_THAT(clipLine({{30, 2}, {-30, 2}}, box)->from, IsAt(10, 2));
    // The line's extent overlaps the box, yet at x = 0 it is already at y = 13 and passes the
    // corner outside. Comparing extents alone would wrongly keep it.
    EXPECT_FALSE(clipLine({{-5, 8}, {2, 15}}, box));
    EXPECT_FALSE(clipLine({{-1, 0}, {-1, 10}}, box));
    // A coordinate that is not a number must not slip through the comparisons as a visible line.
    EXPECT_FALSE(clipLine({{1, 1}, {std::nan(""), 2}}, box));
}

} // namespace
} // namespace vx
