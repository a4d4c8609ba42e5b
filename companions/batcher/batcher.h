// The batch program `BATCHER`, which the results program chains to after each position of a batch run.
#pragma once

#include "framework/files/path_table.h"

#include <ostream>

namespace vx {

/// Marks the first position of the batch list that still waits, and names it in the work header; false when none is
/// left. A position that is no longer in the project is marked, reported to `errors` and passed over.
/// Throws `os::FileError`.
bool handOverNextPosition(const PathTable& paths, std::ostream& errors);

} // namespace vx
