// What mechanics demands of every computed section.
#pragma once

#include "kernel/plane_geometry.h"
#include "tests/support/kernel/kernel_parts.h"

#include <gmock/gmock.h>

namespace vx::test {

/// Matches a number within the share `relative` of `expected`.
inline auto near(double expected, double relative = 1e-6) {
    return testing::DoubleNear(expected, std::abs(expected) * relative);
}

/// Checks the static moments of an open section: they vanish at free ends and balance at joints, and the shear flow
/// of a force adds up to that force, acting through the shear centre.
void expectEquilibrium(const kernel::SectionResult& result);

} // namespace vx::test
