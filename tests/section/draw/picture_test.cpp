// World windows, axes and marks of the section pictures.
#include "framework/plot/recorder.h"
#include "section/draw/picture.h"

#include <gmock/gmock.h>

namespace vx {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;

// Checks the windows and marks of the section pictures on a `Plotter` that draws into a
// `PlotRecorder`, so that results can be read as numbers. The tests set a window with `Fenster` or
// `Metini`, then compare the plotter's world or the recorded extent and labels. Boxes are given as
// x from, x to, y from, y to.
auto isBox(double x1, double x2, double y1, double y2) {
    constexpr double near = 1e-9;
    return FieldsAre(DoubleNear(x1, near), DoubleNear(x2, near), DoubleNear(y1, near), DoubleNear(y2, near));
}

struct SectionPicture : testing::Test {
    PlotSettings settings;
    PlotRecorder recorder;
    // Built from `settings` and `recorder`, so it must be declared after them.
    Plotter plotter{settings, recorder};
    const PictureFrame onMask = Winini(0, 0, 0, 0, ViewportKind::Mask);
};

TEST_F(SectionPicture, LeavesRoomForTheChainsBelowAndToTheRight) {
    const PlotBox extent{0, 10, -4, 0};
    ASSERT_TRUE(Fenster(plotter, onMask, extent, ChainRoom::Reserved));
    // On the mask the margins are 15 % at the left and top and 45 % at the right and bottom: 1.5
    // and 4.5 of the width 10, 0.6 and 1.8 of the height 4. The list takes a third of that.
    EXPECT_THAT(plotter.world(), isBox(-1.5, 14.5, -5.8, 0.6));
    Fenster(plotter, Winini(0, 0, 13, 0, ViewportKind::List), extent, ChainRoom::Reserved);
    EXPECT_THAT(plotter.world(), isBox(-0.5, 11.5, -4.6, 0.2));
    Fenster(plotter, onMask, extent, ChainRoom::None);
    EXPECT_THAT(plotter.world(), isBox(0, 10, -4, 0));
    // The width sets the scale of 24, so the height 4 fills 96 of 180 and 42 remain on either
    // side.
    EXPECT_NEAR(windowOffset(plotter).y, (180 - 4 * 24) / 2, 1e-9);
}

TEST_F(SectionPicture, GivesALineAWidthButRefusesAPoint) {
    ASSERT_TRUE(Fenster(plotter, onMask, {1, 1, 0, 2}, ChainRoom::None));
    // The missing width is made up by 0.1 on either side. A point has no extent in either
    // direction and is refused.
    EXPECT_THAT(plotter.world(), isBox(0.9, 1.1, 0, 2));
    EXPECT_FALSE(Fenster(plotter, onMask, {1, 1, 2, 2}, ChainRoom::None));
}

TEST_F(SectionPicture, WindowReachesPastTheOrigin) {
    plotter.Metini(onMask.margins);
    // The box ends short of the origin in both directions, and the window goes 1 beyond it. The
    // next box reaches the origin already and gets only a border of 5 %.
    EXPECT_THAT(Qs_zeihl_window(plotter, {1, 4, -3, -1}), isBox(-1, 4, -3, 1));
    EXPECT_THAT(Qs_zeihl_window(plotter, {0, 4, 0, 2}, WindowBorder::Added), isBox(-0.2, 4.2, -0.1, 2.1));
}

TEST_F(SectionPicture, AxesPointRightAndDownAndTheCentroidLiesBelowForPositiveZ) {
    // This world gives a scale of 1, so the extents below read directly as positions on the mask.
    Fenster(plotter, onMask, {-120, 120, -90, 90}, ChainRoom::None);
    Qs_zeihl_axes(plotter);
    EXPECT_THAT(recorder.extent(), isBox(119, 127.5, 82.5, 91));
    // The recorder is not cleared in between, so the labels are those of both calls.
    Qs_zeihl_axes(plotter, {}, Axes::Vertical);
    EXPECT_THAT(recorder.labels(),
                ElementsAre(Field(&PlotLabel::text, "Y"), Field(&PlotLabel::text, "Z"), Field(&PlotLabel::text, "X")));

    recorder.clear();
    Qs_zeihl_centroid(plotter, {10, 30});
    // The origin is at (120, 90): y = 10 leads to 130 and z = 30 down to 60, with the mark
    // reaching 1 each way.
    EXPECT_THAT(recorder.extent(), isBox(129, 131, 59, 61));
}

} // namespace
} // namespace vx
