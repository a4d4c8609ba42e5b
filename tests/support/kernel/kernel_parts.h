// Parts and sections as the thin-walled kernel takes them.
#pragma once

#include "base/geometry.h"
#include "kernel/section.h"

namespace vx::test {

/// A plate with its centre at (`y`, `z`) and its width `b` along `angle`.
kernel::Part plate(double b, double t, double y, double z, double angle = 0);

/// I200, U200, L150x100x10, CHS219.1x6.3, RHS200x120x8, T60 or Z100 with its catalogue values, at the origin.
kernel::Part rolled(kernel::ProfileFamily family);

kernel::Part withHoles(kernel::Part part, std::vector<partCutout> holes);

/// `parts` turned about the origin by `degrees`, then moved by `shift`.
std::vector<kernel::Part> moved(std::vector<kernel::Part> parts, double degrees, Point shift = {});

/// The values of `parts` with five strips and, by default, all stages. Throws `kernel::CalcError`.
kernel::SectionResult computed(std::vector<kernel::Part> parts, std::uint16_t flags = 15);

} // namespace vx::test
