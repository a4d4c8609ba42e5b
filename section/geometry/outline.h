// Closed outlines of parts and elements, and the extra points that are put on their edges.
#pragma once

#include "base/geometry.h"

#include <span>
#include <vector>

namespace vx {

/// A closed polygon in section coordinates: the last point repeats the first.
using Outline = std::vector<Point>;

/// True when both coordinates differ by less than `contactTolerance`.
bool coincide(Point first, Point second);

/// The corners with the first one appended once more; empty for no corners.
Outline closedOutline(std::vector<Point> corners);

/// The closed outline of a box.
Outline cornersOf(const Box& box);

/// A section's extent fit for a picture: a side of no length gets a fifth of the other one's coordinates, and without
/// either the box reaches 10 m from the origin.
Box neverFlat(const Box& extent);

/// The outline with the midpoint of every edge inserted.
Outline Pr_koor_midpoints(std::span<const Point> outline);

/// The outline with points at 1 % and 99 % of every edge inserted, so that testing its points also
/// tells on which side of another outline the edges leave a shared corner.
Outline Typ_koor_densify(std::span<const Point> outline);

} // namespace vx
