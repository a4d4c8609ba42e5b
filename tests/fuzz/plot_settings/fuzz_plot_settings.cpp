// Any bytes as the plot settings: they are refused, or take a new window.
#include "framework/plot/plot_settings.h"
#include "tests/support/fuzz.h"

void fuzz(std::string_view input) {
    vx::PlotSettings settings = vx::PlotSettings::parse(input);
    settings.storeGraphicWindow({11, 20, 70, 3});
    settings.write();
}
