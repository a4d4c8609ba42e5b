// Drawing the section and the markers of its points.
#include "programs/input/stress/point_picture.h"

#include "section/draw/panel.h"
#include "section/solid/section_picture.h"
#include "section/thinwall/drawing.h"

namespace vx {
namespace {

// Draws the section beside a table, marks points on it and turns pixels back into section
// coordinates. drawSection has to come first: it clears the old markers and sets up the frame in
// which the markers and the pixel conversions work.
constexpr int topRow = 2;
constexpr int buttonRow = 23;
constexpr int rightColumn = 78;

/// Selects the colour of a marker, and returns its lower left corner in plot units.
PlotPoint beginMarker(Plotter& plotter, Point at, double size, Colour colour) {
    plotter.Mpen(1);
    Qs_zeihl_pen(plotter, colour);
    const PlotPoint centre = picturePoint(at);
    // Half the size is taken off both ways: a marker of size 4 centred on (10, 20) starts at (8,
    // 18).
    return plotter.Mwtran(centre.x, centre.y) - PlotPoint{size, size} * 0.5;
}

} // namespace

CellRect PointPicture::area() const {
    // Both ends count, hence the + 1: rows 2 to 23 make 22. The button row belongs to the area, so
    // that clicks on the buttons pass the placement's first test.
    return {topRow, leftColumn, buttonRow + 1 - topRow, rightColumn + 1 - leftColumn};
}

void PointPicture::drawSection() const {
    // Stops one row short of the buttons, which must survive a redraw.
    clearPanel(console, {topRow, leftColumn}, {buttonRow - 1, rightColumn});
    const PictureFrame frame = Winini(leftColumn, 3, 4, 2, ViewportKind::Mask);
    if (input.options.isSolid())
        drawSectionPicture(console.plotter(), frame, input.solid, input.options.lengthUnit());
    else
        drawThinPicture(console.plotter(), frame, input.thin.elements());
}

void PointPicture::drawCross(Point at, Colour colour) const {
    Plotter& plotter = console.plotter();
    const PlotPoint corner = beginMarker(plotter, at, markerSize, colour);
    // With size 4 the pen draws from (0, 0) to (4, 4), moves to (0, 4) and draws to (4, 0).
    plotter.Mmove(corner.x, corner.y);
    plotter.Miplot(markerSize, markerSize);
    plotter.Mimove(-markerSize, 0);
    plotter.Miplot(markerSize, -markerSize);
}

void PointPicture::drawSquare(Point at, Colour colour) const {
    const PlotPoint corner = beginMarker(console.plotter(), at, markerSize, colour);
    console.plotter().Mbox(corner.x, corner.y, markerSize, markerSize);
}

Point PointPicture::pointAt(window::Point pixel) const {
    const PlotPoint world = console.plotter().worldAtPixel(pixel.x, pixel.y);
    // The section's z runs downwards, the plot's y upwards.
    return {world.x, -world.y};
}

Point PointPicture::pixelSize() const {
    const PlotPoint size = console.plotter().worldPerPixel();
    return {size.x, size.y};
}

} // namespace vx
