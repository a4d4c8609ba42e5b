// The profile library editor `stkat_n`.
#pragma once

#include "framework/positions/program.h"

namespace vx {

/// Runs the program. It ends by returning to the program that its argument names, or by handing a list to the viewer.
void Stkat(const Invocation& invocation);

} // namespace vx
