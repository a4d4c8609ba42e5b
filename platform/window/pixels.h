// Points, rectangles and colours of the pixel raster. x grows to the right, y downward.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace vx::window {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

/// A rectangle given by its corner pixels, all four edges included.
struct Rect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool operator==(const Rect&) const = default;

    /// The rectangle between two opposite corners, in either order.
    static constexpr Rect spanning(Point a, Point b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    static constexpr Rect at(Point topLeft, Size size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.width - 1, topLeft.y + size.height - 1};
    }

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point topLeft() const { return {left, top}; }
    constexpr bool empty() const { return right < left || bottom < top; }
    constexpr bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    constexpr Rect intersected(Rect other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

/// A colour as 0xRRGGBB.
enum class Colour : std::uint32_t {};

/// The standard colour with that number; only its low four bits count.
constexpr Colour standardColour(int number) {
    constexpr std::array<std::uint32_t, 16> colours{0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080,
                                                    0x808000, 0xC0C0C0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF,
                                                    0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF};
    return Colour{colours[static_cast<unsigned>(number) % colours.size()]};
}

/// A picture of 32 x 32 pixels, row by row: standard colour numbers, or `transparent`.
struct Icon {
    static constexpr int side = 32;
    static constexpr std::int8_t transparent = -1;
    std::array<std::int8_t, side * side> pixels{};
    bool operator==(const Icon&) const = default;
};

} // namespace vx::window
