// Divides a boundary into boundary elements.
#pragma once

#include "companions/xsect/boundary.h"

namespace vx::xsect {

/// At most `limit` elements: short ones at the corners, above all the re-entrant ones, and longer ones away from them.
/// A boundary with too many corners loses its least significant ones. Empty when even that does not help.
Boundary meshOf(Boundary boundary, std::size_t limit);

} // namespace vx::xsect
