// The stress input in the input listing.
#pragma once

#include "framework/print/print_stream.h"
#include "programs/input/record/section_input.h"

namespace vx {

/// Prints the tables of the load cases, the stress points and the cut lines.
void listStressInput(PrintStream& stream, const InputOptions& options, const StressInput& stress);

} // namespace vx
