// The values of a solid section, through the solid library.
#pragma once

#include "compute/driver/solid_parts.h"
#include "compute/results/results_file.h"

namespace vx::compute {

/// Computes the concrete and the steel, where there is any, and the ideal section, each with its section moduli.
/// Throws `CalcError`; the passes done until then stay in `results`.
void solidSectionPasses(const SolidFigures& figures, SolidResults& results);

} // namespace vx::compute
