// The two dimension chains of a solid section's picture: one below it for the distinct y of its vertices, one to its
// right for the distinct z.
#pragma once

#include "base/geometry.h"
#include "framework/plot/plotter.h"
#include "section/geometry/length_unit.h"

#include <span>
#include <vector>

namespace vx {

/// The segments of a chain, in plot units; or their sum alone when some are too short to carry their numbers.
/// `factor` turns a length into its number.
std::vector<double> dic_mass_collapse(std::vector<double> lengths, double factor);

/// Draws both chains for `vertices` (section coordinates) into the open picture.
void dic_mass_draw(Plotter& plotter, std::span<const Point> vertices, LengthUnit unit);

} // namespace vx
