// Letters for a canvas, rendered by Qt.
#pragma once

#include <memory>

#include "platform/window/typeface.h"

namespace vx::window {

/// The fixed-pitch typeface of the masks. Needs a `QGuiApplication`, and serves one thread.
std::shared_ptr<Typeface> makeQtTypeface();

} // namespace vx::window
