// Checking and redrawing the largest solid sections. Together they must stay below 50 ms, or typing would lag.
#include "section/solid/part_check.h"
#include "section/solid/section_check.h"
#include "section/solid/section_picture.h"
#include "tests/support/console/console_test.h"
#include "tests/support/solid/solid_parts.h"

#include <benchmark/benchmark.h>

namespace vx {
namespace {

SolidPart roundPolygon(StoredPoint centre, double diameter, Material material) {
    SolidPart part{.insertion = centre, .material = material};
    for (const Point corner : compute::regularPolygonCorners(maxPolygonPoints, diameter, compute::PolygonTop::Corner))
        part.points.push_back({static_cast<float>(corner.y), static_cast<float>(corner.z)});
    return part;
}

/// A polygon of 30 points with 59 such holes.
SolidSection perforated() {
    SolidSection section{.parts = {roundPolygon({0, 0}, 14, Material::Concrete)}};
    for (int hole = 0; hole < maxSolidParts - 1; ++hole)
        section.parts.push_back(
            roundPolygon({static_cast<float>(hole % 8 - 4), static_cast<float>(hole / 8 - 4)}, 0.8, Material::Hole));
    return section;
}

/// 60 slanted strips of 30 points side by side: the boxes of all of them overlap, so no pair is ruled out cheaply.
SolidSection slanted() {
    SolidPart strip;
    for (int point = 0; point < maxPolygonPoints / 2; ++point) {
        const auto along = static_cast<float>(point);
        strip.points.insert(strip.points.begin(), {along, along});
        strip.points.push_back({along + 0.125F, along});
    }
    SolidSection section;
    for (int part = 0; part < maxSolidParts; ++part, strip.insertion.y += 0.125F)
        section.parts.push_back(strip);
    return section;
}

void check(benchmark::State& state, const SolidSection& section) {
    for ([[maybe_unused]] auto round : state) {
        if (std::ranges::any_of(section.parts, [](const SolidPart& part) { return checkPart(part).has_value(); }) ||
            checkArrangement(section))
            state.SkipWithError("the section is refused");
    }
}

void redraw(benchmark::State& state, const SolidSection& section) {
    test::ScriptedConsole screen(4);
    screen.useShippedData();
    for ([[maybe_unused]] auto round : state)
        drawSectionPanel(screen.console, section, LengthUnit::Centimetre);
}

BENCHMARK_CAPTURE(check, perforated, perforated())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(check, slanted, slanted())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(redraw, perforated, perforated())->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vx
