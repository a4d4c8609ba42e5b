// Where a canvas gets the shapes of letters from.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/window/pixels.h"

namespace vx::window {

/// How much of each device pixel the ink covers (0 to 255, row by row); `area` is relative to an anchor.
struct Coverage {
    Rect area;
    std::vector<std::uint8_t> ink;
};

/// Renders letters. All sizes are device pixels.
class Typeface {
public:
    virtual ~Typeface() = default;

    /// One character fitted into a cell, anchored at the cell's top-left. Valid as long as the typeface.
    virtual const Coverage& glyph(char32_t character, Size cell) = 0;

    /// A text `height` pixels high, anchored at the start of its baseline and turned counter-clockwise.
    virtual Coverage label(std::string_view text, int height, double radians) = 0;
};

} // namespace vx::window
