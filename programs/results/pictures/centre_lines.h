// The centre-line model of a thin-walled section, as its pictures need it.
#pragma once

#include "compute/results/results_file.h"

namespace vx {

/// What takes the coordinates of plates and stress points to the centroid: without a tree of plates the computation
/// leaves them in the input's axes.
Point shiftToCentroid(const kernel::SectionResult& section);

/// The plates, measured from the centroid.
std::vector<resultPlate> centredPlates(const kernel::SectionResult& section);

/// The box around the centre lines, with margins. That of a level plate has no height.
Box Sxva_plateBox(std::span<const resultPlate> plates);

} // namespace vx
