// The boundary of the body that touching figures form, less its holes.
#pragma once

#include "companions/xsect/figure.h"

namespace vx::xsect {

/// A straight piece of boundary. The material lies on the side to which z lies of y.
struct Edge {
    Point from;
    Point to;
    int loop = 0; ///< edges that hang together, if only at a corner, share this number; loops count from 0

    double length() const { return distance(from, to); }
};

using Boundary = std::vector<Edge>;

/// Material is where the signs of the figures' weights add up to more than nothing. Edges along which two figures touch
/// are no boundary. A circle becomes an inscribed polygon.
Boundary boundaryOf(std::span<const Figure> figures);

/// The length of `boundaryOf(figures)`, with every circle at its true length.
double perimeterOf(std::span<const Figure> figures, const Boundary& boundary);

} // namespace vx::xsect
