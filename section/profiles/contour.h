// The outlines of rolled profiles for the geometric tests, made from the contours of their shape kinds. Coordinates are
// the section's: z points down.
#pragma once

#include "section/geometry/outline.h"
#include "section/profiles/profile.h"

#include <vector>

namespace vx {

using compute::Contour;
using compute::Corner;
using compute::CornerArc;
using compute::cornerArc;
using compute::flatten;
using compute::Placement;
using compute::profileContours;
using compute::ProfileDims;

/// Unpacks the dimensions from a profile's values.
ProfileDims Pr_help_profileDims(const ProfileValues& values, ShapeKind kind);
ProfileDims Pr_help_profileDims(const ChosenProfile& profile);

/// The closed polygon of a placed profile for the geometric tests. Sloped faces are exact and
/// fillets simplified; a tube is one keyhole polygon; straight edges carry their midpoints. A kind
/// that is not rolled yields the origin alone.
Outline Pr_koor_outline(const ProfileDims& dims, const Placement& placement);

/// The same for a plate whose width runs along its own y axis.
Outline Pr_koor_outline(double width, double thickness, const Placement& placement);

} // namespace vx
