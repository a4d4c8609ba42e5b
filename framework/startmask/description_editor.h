// The mask in which a position's description is typed.
#pragma once

#include "framework/positions/program.h"

namespace vx {

/// Edits `description` line by line. Returns `Escape`, `PageUp` (back), or the key that accepted it.
FieldExit Dat0_edit(Program& program, Description& description);

} // namespace vx
