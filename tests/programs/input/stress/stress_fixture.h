// The masks of the stress input on a scripted console, with the shipped masks and help.
#pragma once

#include "programs/input/stress/stress_masks.h"
#include "tests/support/console/console_test.h"
#include "tests/support/solid/solid_parts.h"

#include <cmath>

namespace vx::test {

/// Starts with a solid section in centimetres: one rectangle, 40 wide and 60 high, at the origin.
struct StressFixture : ConsoleTest {
    StressFixture() {
        useShippedData(std::string(inputHelpBase));
        useSolid({rectanglePart({}, 0.4F, 0.6F)});
    }

    void useSolid(std::vector<SolidPart> parts) {
        input.options.setSolid(true);
        input.solid.parts = std::move(parts);
    }

    void useThin(ThinKind kind, std::vector<ThinElement> elements) {
        input.options.setSolid(false);
        input.thin.kind = kind;
        if (kind == ThinKind::Rolled)
            input.thin.rolledProfile = elements.front();
        else
            (kind == ThinKind::Plates ? input.thin.plates : input.thin.rows) = std::move(elements);
    }

    FieldExit run(FieldExit (*mask)(const InputState&)) { return mask({console, input, {console}, solidInputTexts()}); }

    /// Expects a message, and confirms it.
    window::ScriptedBackend& refused(std::string_view text) { return user.expect(text).keys("{Enter}"); }

    /// Clicks on the pixel at which the picture shows a point of the section.
    window::ScriptedBackend& clickOn(Point point) {
        return user.then([=, this] {
            const PlotPoint plot = console.plotter().Mwtran(point.y, -point.z);
            const window::Rect grid = console.geometry().bounds();
            const auto pixel = [](double share, int size) { return static_cast<int>(std::lround(share * (size - 1))); };
            user.clickPixel({grid.left + pixel(plot.x / plotPageWidth, grid.width()),
                             grid.bottom - pixel(plot.y / plotPageHeight, grid.height())});
        });
    }

    SectionInput input;
    StressInput& stress = input.stress;
};

} // namespace vx::test
