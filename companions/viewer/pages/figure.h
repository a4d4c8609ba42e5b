// A picture of a list, made ready for paper.
#pragma once

#include "framework/plot/metafile.h"
#include "framework/plot/stroke_font.h"

#include <vector>

namespace vx::viewer {

/// Joined lines of one style. Points are millimetres from the figure's top left corner, y downward.
struct Polyline {
    PlotStyle style;
    std::vector<PlotPoint> points;
};

/// As wide as the body of the page.
struct Figure {
    std::vector<Polyline> polylines; ///< texts included
    int rows = 0;                    ///< height in lines of the list
};

/// Cuts away the empty margins of `metafile` and centres the rest, as large as suits a list that plans `rows` for it.
Figure makeFigure(const Metafile& metafile, const StrokeFont& font, int rows);

} // namespace vx::viewer
