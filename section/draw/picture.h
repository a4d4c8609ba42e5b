// The frame, the axes and the centroid mark that every picture of a section shares.
//
// A picture's world has its vertical axis upwards, so the section point (y, z) is plotted at (y, -z). `Point` and `Box`
// are always section coordinates, `PlotPoint` and `PlotBox` always the picture's.
#pragma once

#include "base/geometry.h"
#include "framework/plot/plotter.h"
#include "framework/screen/colour.h"

#include <span>
#include <string>
#include <string_view>

namespace vx {

/// The pens of hairlines and of the outlines that stand out.
constexpr int thinPen = 1;
constexpr int outlinePen = 4;

constexpr PlotPoint picturePoint(Point point) {
    return {point.y, -point.z};
}

constexpr PlotBox pictureBox(const Box& box) {
    return {box.min.y, box.max.y, -box.max.z, -box.min.z};
}

/// Pictures in a list get a narrow border of their own.
enum class ViewportKind { Mask = 1, List = 2 };

/// The part of the screen or the page that a picture may use.
struct PictureFrame {
    PlotMargins margins;
    ViewportKind kind = ViewportKind::Mask;
};

/// The frame that leaves so many columns and rows of the screen free.
PictureFrame Winini(int leftColumns, int rightColumns, int bottomRows, int topRows, ViewportKind kind);

/// Whether a picture on a mask leaves room for dimension chains, which lie below and right of the section.
enum class ChainRoom { None, Reserved };

/// Opens a picture that shows `extent`: on the screen, or as the file `metafile` if that is given. Returns false, and
/// leaves the picture open but unscaled, when the extent is a single point.
bool Fenster(Plotter& plotter, const PictureFrame& frame, const PlotBox& extent, ChainRoom room,
             std::string_view metafile = {});

/// How far the world window's lower left corner lies inside the viewport, in plot units.
PlotPoint windowOffset(const Plotter& plotter);

/// Whether `Qs_zeihl_window` adds 5 % on every side.
enum class WindowBorder { None, Added };

/// Scales the open picture to `extent`, enlarged so that it contains the origin. Returns the world window.
PlotBox Qs_zeihl_window(Plotter& plotter, PlotBox extent, WindowBorder border = WindowBorder::None);

/// Which arrows `Qs_zeihl_axes` draws. A single one is the member's axis, and is lettered "X".
enum class Axes { Both, Horizontal, Vertical };

/// Draws axis arrows at a point of the picture's world, and leaves pen 1 and the text colour selected.
void Qs_zeihl_axes(Plotter& plotter, PlotPoint at = {}, Axes axes = Axes::Both);

/// Marks the centroid, and leaves the text colour selected.
void Qs_zeihl_centroid(Plotter& plotter, Point centroid);

/// Selects the drawing colour, on the screen and in a metafile alike.
void Qs_zeihl_pen(Plotter& plotter, Colour colour);

/// Draws a solid line through section points.
void drawPolyline(Plotter& plotter, int pen, std::span<const Point> points);

/// A point or part number, right-aligned in two characters.
std::string Qs_zeihl_int2Text(int number);

} // namespace vx
