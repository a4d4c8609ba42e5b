// The results program `sxv2`.
#pragma once

#include "framework/positions/program.h"

namespace vx {

/// Computes and lists the position that the work header names, and chains to the viewer or the batch program.
[[noreturn]] void Sxv2(const Invocation& invocation);

} // namespace vx
