// The retained picture that a program draws into. Lines are never smoothed: the programs erase them by drawing over.
#include "platform/window/canvas.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "base/code_page.h"
#include "platform/window/box_characters.h"

namespace vx::window {
namespace {

constexpr Colour lightGrey = standardColour(7);

// Coordinates come from data files too. Beyond this they are far outside any canvas, and within it no sum overflows.
constexpr int farOutside = 1 << 24;

Point tamed(Point point) {
    return {std::clamp(point.x, -farOutside, farOutside), std::clamp(point.y, -farOutside, farOutside)};
}

// The corners come out sorted, which is what lets fillRect take them in either order.
Rect tamed(Rect area) {
    return Rect::spanning(tamed(area.topLeft()), tamed(Point{area.right, area.bottom}));
}

// Halves go up: 2.5 gives 3 and -2.5 gives -2. The clamp comes first because casting a double
// beyond the range of int is undefined.
int nearest(double value) {
    return static_cast<int>(std::floor(std::clamp<double>(value, -farOutside, farOutside) + 0.5));
}

Rect widened(Rect area, int by) {
    return {area.left - by, area.top - by, area.right + by, area.bottom + by};
}

} // namespace

Canvas::Canvas(Size size, TextGrid grid, int scale, std::shared_ptr<Typeface> typeface)
    : size_(size), scale_(scale), typeface_(std::move(typeface)),
      raster_({size.width * scale, size.height * scale}, lightGrey), text_(size, grid) {}

// The size is scaled rather than the right and bottom edges, because those are inclusive: at scale
// 2, columns 3 to 4 become 6 to 9, where doubling the edge would stop at 8.
Rect Canvas::toDevice(Rect area) const {
    return Rect::at({area.left * scale_, area.top * scale_}, {area.width() * scale_, area.height() * scale_});
}

// Callers hold mutex_, and the listener runs under it: it must not call a Canvas method that
// locks, since the mutex is not recursive. It is called only when changes_ stops being empty;
// later changes just grow the bounding box until takeChanges empties it.
void Canvas::noteChange(Rect area) {
    area = area.intersected(bounds());
    if (area.empty())
        return;
    if (changes_.empty()) {
        changes_ = area;
        if (listener_)
            listener_();
    } else {
        changes_ = {std::min(changes_.left, area.left), std::min(changes_.top, area.top),
                    std::max(changes_.right, area.right), std::max(changes_.bottom, area.bottom)};
    }
}

void Canvas::fillRect(Rect area, Colour colour) {
    const std::lock_guard lock(mutex_);
    area = tamed(area);
    raster_.fill(toDevice(area), colour);
    text_.erase(area);
    noteChange(area);
}

void Canvas::drawPixel(Point at, Colour colour) {
    drawLine(at, at, {colour});
}

void Canvas::drawLine(Point from, Point to, Pen pen) {
    const std::lock_guard lock(mutex_);
    stroke(tamed(from), tamed(to), pen);
}

// Walks the longer axis in device pixels, and only where the canvas is.
void Canvas::stroke(Point from, Point to, Pen pen) {
    constexpr unsigned dashLength = 16;
    constexpr int widestPen = 64;
    const int width = std::clamp(pen.width, 1, widestPen);
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    // Swapping x and y lets one loop serve steep and flat lines; the same swap turns the result
    // back.
    const auto turned = [steep](Point p) { return steep ? Point{p.y, p.x} : p; };
    const Point a = turned(from);
    const Point b = turned(to);
    // A line that starts where the last one ended carries its dashes on; any other starts at the
    // first bit.
    const unsigned phase = from == lineEnd_ ? dashPhase_ : 0;
    // The walk is cut to the canvas plus the pen's width, or a line reaching to farOutside would
    // take millions of steps.
    const int first = std::max(std::min(a.x, b.x), -width) * scale_;
    const int last = std::min(std::max(a.x, b.x), (steep ? size_.height : size_.width) + width) * scale_;

    for (int along = first; along <= last; ++along) {
        // Counted from the start of the line, not of the cut walk, so that clipping shifts neither
        // the dashes nor the slope.
        const int travelled = along - a.x * scale_;
        const unsigned dash = (phase + std::abs(travelled) / scale_) % dashLength;
        // With dashes of 0xFF00, steps 0 to 7 find the tested bit set and draw; steps 8 to 15 find
        // it clear and skip.
        if ((pen.dashes << dash & 0x8000) == 0)
            continue;
        // Along the longer axis, equal ends mean a single point, and the test avoids dividing by
        // zero. The product is taken in double because it can exceed an int.
        const double rise = a.x == b.x ? 0 : static_cast<double>(travelled) * (b.y - a.y) / (b.x - a.x);
        const Point at = turned({along, a.y * scale_ + static_cast<int>(std::floor(rise + 0.5))});
        const int back = width / 2 * scale_;
        raster_.fill(Rect::at({at.x - back, at.y - back}, {width * scale_, width * scale_}), pen.colour);
    }
    lineEnd_ = to;
    // The whole length counts, cut or not: after 20 pixels from phase 0 a joined line starts at
    // bit 4, the one its shared end point already had.
    dashPhase_ = (phase + std::abs(b.x - a.x)) % dashLength;
    noteChange(widened(Rect::spanning(from, to), width));
}

void Canvas::drawArc(const Arc& arc, Pen pen) {
    constexpr double fullTurn = 2 * std::numbers::pi;
    constexpr double chordPixels = 3; // short enough to look round
    constexpr double mostChords = 720;
    if (!std::isfinite(arc.start) || !std::isfinite(arc.sweep))
        return;
    const double sweep = std::clamp(arc.sweep, -fullTurn, fullTurn);
    const double radius = std::max(std::fabs(arc.radiusX), std::fabs(arc.radiusY));
    // A full circle of radius 100 is 628 pixels round and gets 209 chords. An arc without sweep
    // still gets 8, which all fall on one point.
    const int chords = nearest(std::clamp(std::abs(sweep) * radius / chordPixels, 8.0, mostChords));
    const auto pointAt = [&](int chord) {
        const double angle = arc.start + sweep * chord / chords;
        return Point{nearest(arc.centre.x + arc.radiusX * std::cos(angle)),
                     nearest(arc.centre.y - arc.radiusY * std::sin(angle))};
    };
    // One lock spans the chords, so that no other line can come between them and move lineEnd_.
    // Each chord starts exactly where the previous one ended, and so the dashes run on.
    const std::lock_guard lock(mutex_);
    for (int chord = 0; chord < chords; ++chord)
        stroke(pointAt(chord), pointAt(chord + 1), pen);
}

void Canvas::drawText(Point at, std::string_view text, Colour colour) {
    const std::u32string characters = decodeUtf8(text);
    const std::lock_guard lock(mutex_);
    Point topLeft = tamed(at);
    topLeft.y -= grid().textTop;
    for (const char32_t character : characters) {
        if (topLeft.x >= size_.width)
            break;
        // Spaces and control characters only advance; they leave the pixels and the text layer as
        // they were.
        if (character > U' ')
            paintCharacter(topLeft, character, colour);
        topLeft.x += grid().cell.width;
    }
}

// Ink stays within the nearest row: whatever left it would not be erased with the text.
void Canvas::paintCharacter(Point cellTopLeft, char32_t character, Colour colour) {
    const Size cell = grid().cell;
    // With rows 16 pixels high from origin 0, a top at 20 gives 1.25 and so row 1; a top at 25
    // gives 1.56 and so row 2.
    const int nearestRow = nearest(static_cast<double>(cellTopLeft.y - grid().origin.y) / cell.height);
    const Rect inRow = Rect::at({cellTopLeft.x, grid().origin.y + nearestRow * cell.height}, cell);
    const Rect clip = toDevice(inRow);
    // A box character fills the cell of the row; a glyph keeps the height asked for and loses what
    // sticks out of the row.
    if (const auto box = boxCharacter(character, clip.size(), scale_))
        raster_.blend(clip.topLeft(), *box, colour, clip);
    else if (typeface_)
        raster_.blend({clip.left, cellTopLeft.y * scale_}, typeface_->glyph(character, clip.size()), colour, clip);
    text_.place({character, {inRow.left + cell.width / 2, inRow.top + cell.height / 2}, colour});
    noteChange(inRow);
}

void Canvas::drawLabel(Point baseline, std::string_view text, int height, double radians, Colour colour) {
    const std::lock_guard lock(mutex_);
    // Recorded ahead of the checks, so that labels() also reports a text that leaves no pixels.
    labels_.emplace_back(text);
    if (!typeface_ || height < 1 || height > size_.height || !std::isfinite(radians))
        return;
    baseline = tamed(baseline);
    raster_.blend({baseline.x * scale_, baseline.y * scale_}, typeface_->label(text, height * scale_, radians), colour,
                  toDevice(bounds()));
    noteChange(bounds());
}

Image Canvas::grab(Rect area) const {
    const std::lock_guard lock(mutex_);
    area = tamed(area);
    Image image;
    // An area starting at x = -5 loses five columns to clipping, and the offset remembers them.
    // The characters are kept relative to the area asked for, so put adds the offset to the pixels
    // only.
    image.offset_ = {std::max(0, -area.left), std::max(0, -area.top)};
    image.pixels_ = raster_.copy(toDevice(area));
    image.characters_ = text_.within(area);
    for (PlacedCharacter& character : image.characters_)
        character.centre = {character.centre.x - area.left, character.centre.y - area.top};
    return image;
}

void Canvas::put(Point topLeft, const Image& image, PutMode mode) {
    const std::lock_guard lock(mutex_);
    topLeft = tamed(topLeft);
    // Dividing by scale_ presumes an image grabbed from a canvas of the same scale.
    const Rect area = Rect::at({topLeft.x + image.offset_.x, topLeft.y + image.offset_.y},
                               {image.pixels_.size().width / scale_, image.pixels_.size().height / scale_});
    raster_.paste(toDevice(area).topLeft(), image.pixels_, mode);
    text_.erase(area);
    for (PlacedCharacter character : image.characters_) {
        character.centre = {character.centre.x + topLeft.x, character.centre.y + topLeft.y};
        text_.place(character);
    }
    noteChange(area);
}

Colour Canvas::pixelAt(Point at) const {
    const std::lock_guard lock(mutex_);
    at = tamed(at);
    return raster_.at({at.x * scale_, at.y * scale_});
}

std::vector<std::string> Canvas::textRows() const {
    const std::lock_guard lock(mutex_);
    return text_.rows();
}

std::optional<Colour> Canvas::textColourAt(int row, int column) const {
    const std::lock_guard lock(mutex_);
    const PlacedCharacter placed = text_.at(row, column);
    return placed.character == U' ' ? std::nullopt : std::optional(placed.colour);
}

std::vector<std::string> Canvas::labels() const {
    const std::lock_guard lock(mutex_);
    return labels_;
}

void Canvas::onChange(std::function<void()> listener) {
    const std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

Rect Canvas::takeChanges() {
    const std::lock_guard lock(mutex_);
    return std::exchange(changes_, {});
}

void Canvas::read(const std::function<void(const Raster&)>& reader) const {
    const std::lock_guard lock(mutex_);
    reader(raster_);
}

} // namespace vx::window
