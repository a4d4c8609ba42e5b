// The two dimension chains of a solid section's picture: one below it for the distinct y of its vertices, one to its
// right for the distinct z.
#pragma once

#include "base/geometry.h"
#include "framework/plot/plotter.h"
#include "section/geometry/length_unit.h"

#include <span>
#include <vector>

namespace vx {

/// Plot units from the section to a chain, and from there to its overall dimension.
constexpr double chainSpacing = 10;

/// The segments of a chain, in plot units; or their sum alone when some are too short to carry their numbers.
std::vector<double> dic_mass_collapse(std::vector<double> lengths);

/// Draws both chains for `vertices` (section coordinates) into the open picture. They stay clear of `covered` too.
void dic_mass_draw(Plotter& plotter, std::span<const Point> vertices, LengthUnit unit, Box covered = {});

} // namespace vx
