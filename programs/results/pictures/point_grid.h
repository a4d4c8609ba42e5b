// The grids of inner stress points that the computation lays over the parts of a solid section.
#pragma once

#include "compute/results/results_file.h"

namespace vx {

/// Two neighbours of a grid, as indices of stress points.
struct GridSegment {
    std::size_t from = 0;
    std::size_t to = 0;
};

/// The segments whose two ends lie on material, as the computation found: inside their part, and in no cavity. The
/// states of the first load case tell.
std::vector<GridSegment> gridSegments(const compute::StressResults& stresses);

} // namespace vx
