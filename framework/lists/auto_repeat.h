// Repeating a step for as long as the mouse button is held on a scroll arrow.
#pragma once

#include "framework/screen/screen.h"

#include <functional>

namespace vx {

/// Runs `step` once, and again while the left button stays down and `step` returns true.
void Lmtast(Screen& screen, const std::function<bool()>& step);

} // namespace vx
