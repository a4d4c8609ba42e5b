// Letters for a canvas, rendered by Qt.
#pragma once

#include <memory>

#include "platform/window/typeface.h"
#include "platform/window/window.h"

namespace vx::window {

/// The fixed-pitch typeface of the masks. Needs a `QGuiApplication`, and serves one thread.
std::shared_ptr<Typeface> makeQtTypeface(const Font& wish = {});

} // namespace vx::window
