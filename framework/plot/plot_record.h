// The steps that a drawing consists of, and the sink that takes them.
//
// Coordinates are plot units: the page is 240 x 180 of them, y grows upwards.
#pragma once

#include <string>
#include <variant>

namespace vx {

/// Size of the page that every picture is cut out of, in plot units.
constexpr double plotPageWidth = 240;
constexpr double plotPageHeight = 180;
/// A metafile gives sizes in inches and takes a plot unit for a centimetre.
constexpr double plotUnitsPerInch = 2.54;

/// A point or a displacement of a drawing; y grows upwards.
struct PlotPoint {
    double x = 0;
    double y = 0;

    bool operator==(const PlotPoint&) const = default;
    PlotPoint operator+(PlotPoint other) const { return {x + other.x, y + other.y}; }
    PlotPoint operator-(PlotPoint other) const { return {x - other.x, y - other.y}; }
    PlotPoint operator*(double factor) const { return {x * factor, y * factor}; }
};

/// A rectangle of a drawing: x from `x1` to `x2`, y from `y1` to `y2`.
struct PlotBox {
    double x1 = 0;
    double x2 = 0;
    double y1 = 0;
    double y2 = 0;

    double width() const { return x2 - x1; }
    double height() const { return y2 - y1; }
    PlotPoint centre() const { return {(x1 + x2) / 2, (y1 + y2) / 2}; }
    bool operator==(const PlotBox&) const = default;
};

/// `point` turned about the origin, counter-clockwise, by `angle` radians.
PlotPoint rotated(PlotPoint point, double angle);

namespace plot {

/// Size of the picture in inches, one plot unit taken as a centimetre.
struct PageSize {
    double width = 0;
    double height = 0;
};
/// The part of the page that the picture covers.
struct Window {
    PlotBox box;
};
/// Added to all absolute coordinates that follow; replaces an earlier shift.
struct OriginShift {
    PlotPoint by;
};

/// What the pen does on its way to a point.
enum class Trace { Move, Draw, Dot };
/// Takes the pen to a point or, when `relative`, by a displacement.
struct Step {
    Trace trace = Trace::Move;
    bool relative = false;
    PlotPoint point;
};

/// DOS text whose baseline starts at the pen.
struct Text {
    std::string text;
};
/// Character size in tenths of an inch and text direction in radians.
struct CharacterSize {
    double width = 0;
    double height = 0;
    double angle = 0;
};
/// Nonzero: texts shrink with the picture. Zero: they keep their size.
struct SizeMode {
    int flag = 0;
};
/// 1 (thinnest) to 6.
struct Pen {
    int number = 0;
};
/// 1 solid, 2 dotted, 3 long dashes, 4 short dashes, 5 dash-dot.
struct LineType {
    int number = 0;
};
/// A colour number 0 to 15 in a metafile, an index of the colour table on the screen.
struct Colour {
    int number = 0;
};
/// An elliptic arc, drawn as chords of `stepDegrees`; `start` and `sweep` are radians.
struct Arc {
    double stepDegrees = 0;
    PlotPoint centre;
    double radiusX = 0;
    double radiusY = 0;
    double start = 0;
    double sweep = 0;
    double rotationDegrees = 0;
};
/// A player shrinks the picture by this factor at least.
struct MinimumReduction {
    double factor = 0;
};

} // namespace plot

using PlotRecord =
    std::variant<plot::PageSize, plot::Window, plot::OriginShift, plot::Step, plot::Text, plot::CharacterSize,
                 plot::SizeMode, plot::Pen, plot::LineType, plot::Colour, plot::Arc, plot::MinimumReduction>;

/// Where a `Plotter` sends its drawing: the screen, a metafile or a recorder.
class PlotSink {
public:
    virtual ~PlotSink() = default;

    /// A new picture starts.
    virtual void begin() = 0;
    virtual void put(const PlotRecord& record) = 0;
    /// The plot point shown at a window pixel. A sink without pixels counts one to the plot unit, rows from the top.
    virtual PlotPoint pointAtPixel(double x, double y) const { return {x, plotPageHeight - y}; }
    /// The plot units that the sink's whole surface shows. The screen widens the page about its centre to the shape
    /// of its cell grid, so that one scale serves both axes; a sink without pixels shows the page.
    virtual PlotBox pageWindow() const { return {0, plotPageWidth, 0, plotPageHeight}; }
};

} // namespace vx
