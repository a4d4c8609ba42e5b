// The stresses at the stress points, and each part's extremes.
#pragma once

#include "compute/driver/stress_points.h"

namespace vx::compute {

/// Computes every load case of the job at the points. Throws `CalcError` when a value exceeds single precision.
StressResults stressCalculation(const sectionJob& job, const sectionResults& section, const PlacedPoints& points);

} // namespace vx::compute
