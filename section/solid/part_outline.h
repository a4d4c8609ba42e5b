// The corners of a solid part, and the outline on which the checks and the mouse work.
#pragma once

#include "section/geometry/outline.h"
#include "section/solid/solid_section.h"

namespace vx {

/// The corners of a part relative to its insertion point, without the closing one. A circle and a
/// ring have none.
Polygon partCorners(const SolidPart& part);

/// Which circle of a ring is meant. Other shapes have one outline only.
enum class RingCircle { Outer, Inner };

/// The closed outline of a part in section coordinates. A circle has a point every 15 degrees and a
/// regular polygon its corners; any other shape of m distinct corners has 6m + 1 points, because
/// every edge is halved and each half densified.
Outline Typ_koor_outline(const SolidPart& part, RingCircle circle = RingCircle::Outer);

} // namespace vx
