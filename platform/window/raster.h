// A block of device pixels and the few operations that a canvas is built from.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/window/pixels.h"
#include "platform/window/typeface.h"

namespace vx::window {

/// How copied pixels combine with those already there. The numbers are the callers' put modes.
enum class PutMode { Copy = 0, And = 1, Or = 2, Xor = 3 };

/// Pixels as 0xFFRRGGBB, row by row. Every operation clips.
class Raster {
public:
    Raster() = default;
    Raster(Size size, Colour colour);

    Size size() const { return size_; }
    const std::uint32_t* data() const { return pixels_.data(); }
    Colour at(Point point) const;

    void fill(Rect area, Colour colour);
    /// Mixes `colour` in as far as `coverage`, placed at `anchor`, says; nothing outside `clip` changes.
    void blend(Point anchor, const Coverage& coverage, Colour colour, Rect clip);
    Raster copy(Rect area) const;
    void paste(Point topLeft, const Raster& source, PutMode mode);

private:
    Rect bounds() const { return Rect::at({}, size_); }
    std::size_t indexOf(int x, int y) const;

    Size size_;
    std::vector<std::uint32_t> pixels_;
};

} // namespace vx::window
