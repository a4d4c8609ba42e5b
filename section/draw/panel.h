// The part of a mask that shows a picture.
#pragma once

#include "framework/screen/screen.h"

namespace vx {

/// Clears the cells between two corners, and a margin around them, for a picture.
void clearPanel(Screen& screen, Cell first, Cell last);

} // namespace vx
