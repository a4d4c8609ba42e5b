// The grids of inner stress points that the computation lays over the parts of a solid section.
#pragma once

#include "compute/results/results_file.h"
#include "section/solid/solid_section.h"

namespace vx {

/// Two neighbours of a grid, as indices of stress points.
struct GridSegment {
    std::size_t from = 0;
    std::size_t to = 0;
};

/// The segments whose two ends lie on material: inside their part, and in no hole or duct. `stresses` hold a load case,
/// and their points are measured from `centroid`.
std::vector<GridSegment> gridSegments(const compute::StressResults& stresses, const SolidSection& section,
                                      Point centroid);

} // namespace vx
