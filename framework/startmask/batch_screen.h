// The screen from which a position is handed over to the computation.
#pragma once

#include "framework/positions/program.h"

namespace vx {

/// Returns only when the user leaves the screen; starting a run ends the program.
void Stapeiqw(Program& program);

} // namespace vx
