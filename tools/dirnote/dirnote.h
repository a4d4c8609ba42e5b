// From the current-project file to the path file.
#pragma once

namespace vx {

/// Makes the first line of `NAMPR.TXT` the path file's project directory. Throws `Error`.
void dirnote();

} // namespace vx
