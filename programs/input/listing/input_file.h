// The input record in the work file `arb1`, which is a copy of the current position's file.
#pragma once

#include "framework/positions/program.h"
#include "programs/input/record/section_input.h"

namespace vx {

/// Reads the work file, and leaves its profiles in `pr_tmp.tmp`. Throws `os::FileError`, which for a damaged record
/// names the position's file.
SectionInput Sxvl(Program& program);

/// Writes the work file. Throws `os::FileError`.
void Sxvs(Program& program, const SectionInput& input);

} // namespace vx
