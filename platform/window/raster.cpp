// A block of device pixels and the few operations that a canvas is built from.
#include "platform/window/raster.h"

namespace vx::window {
namespace {

constexpr std::uint32_t opaque = 0xFF000000;

std::uint32_t pixelOf(Colour colour) {
    return opaque | static_cast<std::uint32_t>(colour);
}

// An ink of 0 keeps the pixel below and 255 takes the one above. Adding 127 rounds to the nearest:
// a channel of 192 under one of 0 with ink 128 gives (192 * 127 + 127) / 255 = 96.
std::uint32_t mix(std::uint32_t below, std::uint32_t above, std::uint32_t ink) {
    std::uint32_t mixed = opaque;
    for (const int shift : {0, 8, 16})
        mixed |= (((below >> shift & 0xFF) * (255 - ink) + (above >> shift & 0xFF) * ink + 127) / 255) << shift;
    return mixed;
}

std::uint32_t combine(std::uint32_t below, std::uint32_t above, PutMode mode) {
    switch (mode) {
    case PutMode::And:
        return below & above;
    case PutMode::Or:
        return below | above;
    case PutMode::Xor:
        // The two opaque top bytes cancel out under xor, so opacity is put back; and and or keep
        // it by themselves.
        return opaque | (below ^ above);
    default:
        return above;
    }
}

} // namespace

Raster::Raster(Size size, Colour colour)
    : size_(size), pixels_(static_cast<std::size_t>(size.width) * size.height, pixelOf(colour)) {}

// Valid only for a point within bounds(); the callers clip or test first.
std::size_t Raster::indexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * size_.width + x;
}

Colour Raster::at(Point point) const {
    return bounds().contains(point) ? Colour{pixels_[indexOf(point.x, point.y)] & ~opaque} : Colour{};
}

void Raster::fill(Rect area, Colour colour) {
    area = area.intersected(bounds());
    if (area.empty())
        return;
    for (int y = area.top; y <= area.bottom; ++y)
        std::fill_n(&pixels_[indexOf(area.left, y)], area.width(), pixelOf(colour));
}

void Raster::blend(Point anchor, const Coverage& coverage, Colour colour, Rect clip) {
    const Rect placed = Rect::at({anchor.x + coverage.area.left, anchor.y + coverage.area.top}, coverage.area.size());
    const Rect area = placed.intersected(clip).intersected(bounds());
    if (area.empty())
        return;
    for (int y = area.top; y <= area.bottom; ++y) {
        // The rows of ink are as wide as `placed`, not as the clipped area: with placed.left at 10
        // and area.left at 12, reading starts two entries into the row.
        const std::uint8_t* ink = &coverage.ink[(y - placed.top) * placed.width() + area.left - placed.left];
        std::uint32_t* pixels = &pixels_[indexOf(area.left, y)];
        for (int x = 0; x < area.width(); ++x)
            if (ink[x] != 0)
                pixels[x] = mix(pixels[x], pixelOf(colour), ink[x]);
    }
}

Raster Raster::copy(Rect area) const {
    // The piece can come out smaller than asked for; Canvas::grab keeps the lost left and top
    // margins in the image's offset.
    area = area.intersected(bounds());
    if (area.empty())
        return {};
    Raster piece(area.size(), Colour{});
    // The negative position brings the pixel at the area's top-left to (0, 0), and paste clips
    // away the rest.
    piece.paste({-area.left, -area.top}, *this, PutMode::Copy);
    return piece;
}

void Raster::paste(Point topLeft, const Raster& source, PutMode mode) {
    const Rect area = Rect::at(topLeft, source.size_).intersected(bounds());
    if (area.empty())
        return;
    for (int y = area.top; y <= area.bottom; ++y) {
        // With topLeft.x at -5, area.left is 0 and reading starts at column 5 of the source.
        const std::uint32_t* from = &source.pixels_[source.indexOf(area.left - topLeft.x, y - topLeft.y)];
        std::uint32_t* to = &pixels_[indexOf(area.left, y)];
        for (int x = 0; x < area.width(); ++x)
            to[x] = combine(to[x], from[x], mode);
    }
}

} // namespace vx::window
