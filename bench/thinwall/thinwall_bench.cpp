// Checking and redrawing the largest thin-walled section, which must not lag behind typing.
#include "framework/plot/screen_plot.h"
#include "section/thinwall/checks.h"
#include "section/thinwall/drawing.h"
#include "tests/support/profiles/sample_profiles.h"
#include "tests/support/sandbox.h"

#include <benchmark/benchmark.h>

namespace vx {
namespace {

/// Twenty round tubes, which have the longest outline, side by side with six holes each.
ThinSection largestSection() {
    ThinSection section{.kind = ThinKind::Rows};
    for (std::size_t row = 0; row < ThinSection::maxRows; ++row) {
        section.rows.push_back(test::sampleProfile(ShapeKind::RoundTube, 0.2191F * static_cast<float>(row)));
        for (const float degrees : {45, 90, 135, 225, 270, 315})
            section.rows.back().holes.push_back({1, degrees, 0.02F});
    }
    return section;
}

void checkTwentyRows(benchmark::State& state) {
    const ThinSection section = largestSection();
    for (auto _ : state)
        if (checkThinSection(section))
            state.SkipWithError("the section is refused");
}
BENCHMARK(checkTwentyRows)->Unit(benchmark::kMillisecond);

void redrawTwentyRows(benchmark::State& state) {
    const test::Sandbox sandbox;
    sandbox.addShippedData();
    const ThinSection section = largestSection();
    window::Canvas canvas({1024, 768});
    ScreenPlot screen(canvas, {0, 0, 1023, 767});
    for (auto _ : state)
        drawThinPicture(screen.plotter(), Winini(5, 5, 4, 3, ViewportKind::Mask), section.rows);
}
BENCHMARK(redrawTwentyRows)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vx
