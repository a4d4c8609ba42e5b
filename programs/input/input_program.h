// The section input program `sxv1`.
#pragma once

#include "framework/positions/program.h"

namespace vx {

/// Runs the program; it ends by naming its successor.
void Sxv1(const Invocation& invocation);

} // namespace vx
