// The retained picture that a program draws into. It keeps the pixels and, beside them, the character that
// stands in each text cell, so that the screen can be read back as text.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/pixels.h"
#include "platform/window/raster.h"
#include "platform/window/text_layer.h"
#include "platform/window/typeface.h"

namespace vx::window {

struct Pen {
    Colour colour{};
    /// One bit per pixel along the line, highest bit first. The pattern runs on through joined lines.
    std::uint16_t dashes = 0xFFFF;
    int width = 1;
};

/// Part of an ellipse with axes along x and y. Angles are radians, counter-clockwise as seen, 0 to the right.
struct Arc {
    Point centre;
    int radiusX = 0;
    int radiusY = 0;
    double start = 0;
    double sweep = 0;
};

/// A piece of a canvas, with the text that stood in it. Empty when default-constructed.
class Image {
    friend class Canvas;
    Point offset_; // of the kept pixels within the rectangle asked for, which may overhang the canvas
    Raster pixels_;
    std::vector<PlacedCharacter> characters_;
};

/// Everything is clipped to the canvas; texts are UTF-8. One thread draws while another may show the picture.
class Canvas {
public:
    /// A light grey canvas with `scale` device pixels to the pixel. Without a typeface letters leave no pixels.
    explicit Canvas(Size size, TextGrid grid = {}, int scale = 1, std::shared_ptr<Typeface> typeface = {});

    Size size() const { return size_; }
    const TextGrid& grid() const { return text_.grid(); }

    /// Fills the rectangle, edges included; its corners may come in either order.
    void fillRect(Rect area, Colour colour);
    /// Draws the line with both its end points.
    void drawLine(Point from, Point to, Pen pen);
    void drawPixel(Point at, Colour colour);
    void drawArc(const Arc& arc, Pen pen);

    /// Writes one character per cell width, without a background. `at.y` lies `grid().textTop` below the top of
    /// the cell for a text that is centred in its row. Box characters snap to their row, so that they join up.
    void drawText(Point at, std::string_view text, Colour colour);
    /// Writes free text, `height` pixels high, from the start of its baseline, turned counter-clockwise.
    void drawLabel(Point baseline, std::string_view text, int height, double radians, Colour colour);

    Image grab(Rect area) const;
    void put(Point topLeft, const Image& image, PutMode mode = PutMode::Copy);

    /// The colour of a pixel; black outside the canvas.
    Colour pixelAt(Point at) const;
    /// The text cells, one string per row, each as many characters long as the grid has columns.
    std::vector<std::string> textRows() const;
    /// The colour of the character in a cell (counted from 1), if one stands there.
    std::optional<Colour> textColourAt(int row, int column) const;
    /// Every text given to `drawLabel`, in order.
    std::vector<std::string> labels() const;

    // For back ends.

    /// `listener` is called, on the drawing thread, for the first change after each `takeChanges`.
    void onChange(std::function<void()> listener);
    /// The area drawn on since the last call.
    Rect takeChanges();
    /// Lends the device pixels to `reader`; drawing waits meanwhile.
    void read(const std::function<void(const Raster&)>& reader) const;

private:
    Rect bounds() const { return Rect::at({}, size_); }
    Rect toDevice(Rect area) const;
    void stroke(Point from, Point to, Pen pen);
    void paintCharacter(Point cellTopLeft, char32_t character, Colour colour);
    void noteChange(Rect area);

    const Size size_;
    const int scale_;
    const std::shared_ptr<Typeface> typeface_;
    mutable std::mutex mutex_; // guards all that follows
    Raster raster_;
    TextLayer text_;
    std::vector<std::string> labels_;
    Point lineEnd_;
    unsigned dashPhase_ = 0;
    Rect changes_;
    std::function<void()> listener_;
};

} // namespace vx::window
