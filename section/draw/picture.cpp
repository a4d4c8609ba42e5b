// Opening and scaling section pictures, and their common marks.
#include "section/draw/picture.h"

#include "base/format.h"
#include "base/small_numbers.h"

#include <algorithm>
#include <vector>

namespace vx {
namespace {

/// An extent below a millimetre is no extent.
constexpr double leastExtent = 0.001;

// In plot units.
constexpr double arrowLength = 7.5;
constexpr double headLength = 3;
constexpr double headHalfWidth = 1;

/// What the world window adds to the extent, as a share of it, on average for each side.
double borderShare(ViewportKind kind, ChainRoom room) {
    // A list picture gets its tenth whatever `room` says; on a mask without dimension chains the
    // extent fills the window.
    if (kind == ViewportKind::List)
        return 0.1;
    return room == ChainRoom::Reserved ? 0.3 : 0;
}

/// Moves an end of the range past 0 when the range does not contain it.
void reachOrigin(double& low, double& high, double overshoot) {
    // With an overshoot of 1, a range from 2 to 5 becomes -1 to 5. An end at 0 within the
    // tolerance stays where it is.
    if (Ird_signReal(static_cast<float>(low)) > 0)
        low = -overshoot;
    if (Ird_signReal(static_cast<float>(high)) < 0)
        high = overshoot;
}

// Works in steps relative to the pen, which the caller must first put at the origin. The path runs
// to the tip (7.5, 0), back to (4.5, 1), across to (4.5, -1) and to the tip again; the letter goes
// below the head.
void drawHorizontalArrow(Plotter& plotter, std::string_view letter) {
    plotter.Miplot(arrowLength, 0);
    plotter.Miplot(-headLength, headHalfWidth);
    plotter.Mimove(0, -2 * headHalfWidth);
    plotter.Miplot(headLength, headHalfWidth);
    plotter.Mimove(-headLength, -5);
    plotter.Mcplot(letter);
}

// The same arrow turned downwards, because section z points down while the picture's vertical axis
// points up. Its letter stands right of the tip.
void drawVerticalArrow(Plotter& plotter, std::string_view letter) {
    plotter.Miplot(0, -arrowLength);
    plotter.Miplot(-headHalfWidth, headLength);
    plotter.Mimove(2 * headHalfWidth, 0);
    plotter.Miplot(-headHalfWidth, -headLength);
    plotter.Mimove(2, 0);
    plotter.Mcplot(letter);
}

} // namespace

PictureFrame Winini(int leftColumns, int rightColumns, int bottomRows, int topRows, ViewportKind kind) {
    return {{static_cast<double>(leftColumns), static_cast<double>(rightColumns), static_cast<double>(bottomRows),
             static_cast<double>(topRows)},
            kind};
}

bool Fenster(Plotter& plotter, const PictureFrame& frame, const PlotBox& extent, ChainRoom room,
             std::string_view metafile) {
    // Only a change of the pen is recorded, and a picture must name its first one.
    plotter.Mpen(2);
    if (metafile.empty())
        plotter.Metini(frame.margins);
    else
        plotter.Metini(std::string(metafile), frame.margins);

    if (extent.width() < leastExtent && extent.height() < leastExtent)
        return false;
    const double width = extent.width() < leastExtent ? extent.height() / 10 : extent.width();
    const double height = extent.height() < leastExtent ? extent.width() / 10 : extent.height();
    const double share = borderShare(frame.kind, room);
    // The side that stands in for a missing one lies evenly about it.
    const PlotPoint centre = extent.centre();
    // Three quarters of the border go right and below, where the dimension chains lie. With a
    // share of 0.3, a width of 10 about 0 gives a window from -6.5 to 9.5.
    plotter.Mwscal({centre.x - (0.5 + 0.5 * share) * width, centre.x + (0.5 + 1.5 * share) * width,
                    centre.y - (0.5 + 1.5 * share) * height, centre.y + (0.5 + 0.5 * share) * height});
    return true;
}

PlotPoint windowOffset(const Plotter& plotter) {
    const PlotPoint corner = plotter.Mwtran(plotter.world().x1, plotter.world().y1);
    return {corner.x - plotter.viewport().x1, corner.y - plotter.viewport().y1};
}

PlotBox Qs_zeihl_window(Plotter& plotter, PlotBox extent, WindowBorder border) {
    const double share = border == WindowBorder::Added ? 0.05 : 0;
    // Margin and overshoot are both taken from the extent as given, before it is stretched to the
    // origin.
    const PlotPoint margin{share * extent.width(), share * extent.height()};
    const double overshoot = std::max(extent.width(), extent.height()) / 3;
    reachOrigin(extent.x1, extent.x2, overshoot);
    reachOrigin(extent.y1, extent.y2, overshoot);
    const PlotBox window{extent.x1 - margin.x, extent.x2 + margin.x, extent.y1 - margin.y, extent.y2 + margin.y};
    plotter.Mwscal(window);
    return window;
}

void Qs_zeihl_axes(Plotter& plotter, PlotPoint at, Axes axes) {
    // Converted to plot units, so that the arrows keep their size whatever the world's scale.
    const PlotPoint origin = plotter.Mwtran(at.x, at.y);
    plotter.Mpen(thinPen);
    Qs_zeihl_pen(plotter, Colour::Emphasis);
    plotter.Mcsize(1, 1, 0);
    if (axes != Axes::Vertical) {
        plotter.Mmove(origin.x, origin.y);
        drawHorizontalArrow(plotter, axes == Axes::Both ? "Y" : "X");
    }
    if (axes != Axes::Horizontal) {
        // The first arrow leaves the pen at its letter, so the second has to start from the origin
        // afresh.
        plotter.Mmove(origin.x, origin.y);
        drawVerticalArrow(plotter, axes == Axes::Both ? "Z" : "X");
    }
    Qs_zeihl_pen(plotter, Colour::Text);
}

void Qs_zeihl_centroid(Plotter& plotter, Point centroid) {
    constexpr double stepDegrees = 10;
    // Section z is negated for the picture, and the mark is sized in plot units, so it does not
    // grow with the section.
    const PlotPoint at = plotter.Mwtran(centroid.y, -centroid.z);
    Qs_zeihl_pen(plotter, Colour::Emphasis);
    plotter.Mcirc(stepDegrees, at.x, at.y, 1, 1, 0, 2 * pi);
    plotter.Mmove(at.x - 4, at.y + 1);
    plotter.Mcsize(2, 2, 0);
    plotter.Mcplot("s");
    Qs_zeihl_pen(plotter, Colour::Text);
}

void Qs_zeihl_pen(Plotter& plotter, Colour colour) {
    plotter.selectColour(static_cast<int>(colour));
}

void drawPolyline(Plotter& plotter, int pen, std::span<const Point> points) {
    // Sized in advance, because the transform writes into existing elements and does not append.
    std::vector<PlotPoint> line(points.size());
    std::ranges::transform(points, line.begin(), picturePoint);
    plotter.Mwpoly(pen, 1, line);
}

std::string Qs_zeihl_int2Text(int number) {
    return formatInteger(number, 2);
}

} // namespace vx
