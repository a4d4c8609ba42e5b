// Where stresses are computed, and the static moments and cut widths there.
#pragma once

#include "compute/driver/failures.h"
#include "compute/driver/job.h"
#include "compute/results/results_file.h"

namespace vx::compute {

/// A stress point with what the stress formulas need besides.
struct PlacedPoint : stressPoint {
    PointState state = PointState::Inner;
    double weight = 1; ///< of the solid part's material; nothing in a hole
};

using PlacedPoints = std::vector<PlacedPoint>;

/// The user's points and cuts on every plate that holds them, then triples across the thickness along every plate,
/// those in a hole `Outside`. Throws `CalcError` when they are too many.
PlacedPoints thinStressPoints(const sectionJob& job, const kernel::SectionResult& section);

/// The user's points and cuts, then points along every outline, then a grid over every part, those outside the part or
/// in a cavity `Outside`. A point of the user's or on an outline in a cavity has no weight. Throws `CalcError` when
/// they are too many.
PlacedPoints solidStressPoints(const sectionJob& job, const xsectResult& ideal);

/// The number of whole spacings in `length`.
inline int spacingsIn(double length, double spacing) {
    require(length / spacing < maxStressPoints, failure::tooManyPoints);
    return static_cast<int>(length / spacing);
}

inline PlacedPoint& addPoint(PlacedPoints& points, const PlacedPoint& point) {
    require(points.size() < maxStressPoints, failure::tooManyPoints);
    return points.emplace_back(point);
}

} // namespace vx::compute
