// The parts of a solid section in the computation text, as weighted polygons and circles.
#pragma once

#include "companions/xsect/figure.h"
#include "kernel/data_lines.h"

#include <array>

namespace vx::compute {

/// The weights of the material classes 1 to 4: concrete, prestressing steel, reinforcing steel and hole.
using MaterialWeights = std::array<double, 4>;

/// One polygon or circle of a part. A ring has two: its outer circle, then its bore with the opposite weight.
struct SolidFigure : xsect::Figure {
    int part = 0;
    double widthWeight = 0; ///< what it adds to a cut's width: steel nothing, but a duct's bore narrows the web
    bool concrete = false;  ///< every hole and bore takes it away, where another material loses only its own bore
};

using SolidFigures = std::vector<SolidFigure>;

/// Reads all remaining data lines. The figures hold single-precision values. Throws `CalcError`.
SolidFigures readSolidParts(kernel::DataLineReader& lines, const MaterialWeights& materialWeights);

} // namespace vx::compute
