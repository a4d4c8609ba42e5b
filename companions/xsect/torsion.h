// The St-Venant torsion constant of any solid section, by boundary elements.
#pragma once

#include "companions/xsect/boundary.h"

namespace vx::xsect {

/// The constant of the body within `boundary`, good to a few tenths of a per cent; 0 when it cannot be found.
double torsionConstant(const Boundary& boundary);

} // namespace vx::xsect
