// `vestrix compute`: the manager's batch run.
#pragma once

#include "companions/launcher/launcher.h"

#include <span>

namespace vx {

/// Computes the current project's positions of these UTF-8 names, or without names all its sections, and prints a line
/// for each. Returns whether all were computed and no program of the chain failed. The program folder is the current
/// directory.
bool computePositions(std::span<const std::string> names, const LauncherHost& host);

} // namespace vx
