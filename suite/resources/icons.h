// The icons of dlgpack.
#pragma once

#include <vector>

#include "suite/resources/resources.h"

namespace vx {

/// Every icon group, each a white cross-section on a coloured tile.
std::vector<IconResource> drawIcons();

} // namespace vx
