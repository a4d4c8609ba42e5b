// The dimensioned sketch of a profile.
#include "framework/plot/recorder.h"
#include "section/profiles/sketch.h"
#include "tests/support/profiles/sample_profiles.h"

#include <gtest/gtest.h>

namespace vx {
namespace {

/// The least and the largest distance of a text's box from `centre`.
std::pair<double, double> reachOf(const PlotLabel& label, PlotPoint centre) {
    // The origin is the lower left corner of the text, and `width` counts for one character, so a
    // box is as long as its text has characters.
    const double x1 = label.origin.x, x2 = x1 + label.width * static_cast<double>(label.text.size());
    const double y1 = label.origin.y, y2 = y1 + label.height;
    // Clamping the centre into the box gives the box's nearest point. A centre inside the box is
    // its own nearest point, and the least distance is then 0.
    const double nearX = std::clamp(centre.x, x1, x2), nearY = std::clamp(centre.y, y1, y2);
    // The farthest point is a corner, so each direction takes the farther side: for a box from 2
    // to 4 and a centre at 0, max(-2, 4) gives 4.
    const double farX = std::max(centre.x - x1, x2 - centre.x), farY = std::max(centre.y - y1, y2 - centre.y);
    return {std::hypot(nearX - centre.x, nearY - centre.y), std::hypot(farX, farY)};
}

TEST(ProfileSketch, KeepsTheTextsOfAThinWallOffTheWall) {
    PlotSettings settings;
    PlotRecorder recorder;
    Plotter plotter{settings, recorder};
    const ProfileDims tube = Pr_help_profileDims(test::sampleProfile(ShapeKind::RoundTube).profile);
    drawProfileSketch(plotter, tube);

    const PlotPoint centre = plotter.Mwtran(tube.b / 2, tube.h / 2);
    const double scale = plotter.scale().x;
    int found = 0;
    for (const PlotLabel& label : recorder.labels()) {
        if (label.text != "s" && label.text != "t")
            continue;
        ++found;
        const auto [nearest, farthest] = reachOf(label, centre);
        // A circle meets the box exactly when its radius lies between the two distances. With 10
        // and 14, a radius of 12 cuts the text, while 9 and 15 leave it free.
        for (const double radius : {tube.b / 2, tube.b / 2 - tube.s})
            EXPECT_FALSE(nearest <= radius * scale && radius * scale <= farthest) << label.text << " on a circle";
    }
    // Without this count the test would also pass on a sketch that lacks the two texts.
    EXPECT_EQ(found, 2);
}

TEST(ProfileSketch, PutsTheTextOfARootRadiusInTheFreeCorner) {
    PlotSettings settings;
    PlotRecorder recorder;
    Plotter plotter{settings, recorder};
    // A small angle, whose centroid lies close to its root fillet.
    const ProfileDims angle = Pr_help_profileDims(
        {.ys = 0.00502F, .zs = 0.0099F, .b = 0.02F, .h = 0.03F, .s = 0.003F, .t = 0.003F, .r1 = 0.004F, .r2 = 0.002F},
        ShapeKind::Angle);
    drawProfileSketch(plotter, angle);
    for (const SketchLabel& label : radiusLabels(angle))
        Masli1(plotter, label);

    // The axes at the centroid reach 7.5 plot units right and down, with their letters.
    const PlotPoint centroid = plotter.Mwtran(angle.ys, angle.centroidHeight);
    const auto root = std::ranges::find(recorder.labels(), "r1", &PlotLabel::text);
    ASSERT_NE(root, recorder.labels().end());
    // The factor 2 is the length of "r1" in characters.
    const double right = root->origin.x + 2 * root->width, top = root->origin.y + root->height;
    // One free side is enough. The 8 leaves half a unit beyond the axes' 7.5. A text that starts 5
    // right of and 2 above the centroid is clear, while one 5 right and 1 above is not.
    const bool clear = right < centroid.x - 1.5 || root->origin.x > centroid.x + 8 || top < centroid.y - 8 ||
                       root->origin.y > centroid.y + 1.5;
    EXPECT_TRUE(clear) << root->origin.x - centroid.x << ", " << root->origin.y - centroid.y;
}

} // namespace
} // namespace vx
