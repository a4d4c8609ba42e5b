// A weighted polygon or circle, and its exact measures.
#pragma once

#include "base/geometry.h"

namespace vx::xsect {

struct Figure {
    Polygon corners;     ///< in either sense of rotation; of a circle, its centre
    double diameter = 0; ///< 0 for a polygon
    double weight = 1;   ///< negative where material is taken away

    bool isCircle() const { return diameter > 0; }
};

/// The moments about `origin`, without the weight.
AreaMoments momentsOf(const Figure& figure, Point origin);

/// The weighted sum of the figures' moments.
AreaMoments momentsOf(std::span<const Figure> figures, Point origin);

double perimeterOf(const Figure& figure);

/// The box around the figure after turning it about the origin by `angle` (radians).
Box extentOf(const Figure& figure, double angle = 0);

/// Whether the weight is that of concrete or of a hole in it, as far as single precision can tell.
bool isUnitWeight(double weight);

} // namespace vx::xsect
