// The dialogs behind the start mask's choices. Each returns whether it has opened a position.
#pragma once

#include "framework/positions/program.h"

#include <string>

namespace vx {

/// Names a new position, beginning with `name`, and takes its description.
bool newPositionDialog(Program& program, std::string name = {});

/// Chooses a position to change or to copy, and takes its description.
bool changeDialog(Program& program);

/// Returns to the description of the open position, after its input was paged back.
bool resumeDescription(Program& program);

/// Chooses a position whose list is to be shown.
bool listingDialog(Program& program);

} // namespace vx
