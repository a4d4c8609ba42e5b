// The outlines, extents and chain vertices of the solid shapes.
#include "section/solid/part_picture.h"

#include "section/solid/dimension_chains.h"
#include "section/solid/part_outline.h"

#include <array>

namespace vx {
namespace {

constexpr int solidLine = 1;
constexpr int dashedLine = 3;

/// 0.1 mm, the last digit of a length field: anything up to this has not been entered yet.
constexpr double leastSize = 1e-4;

Polygon shifted(Polygon points, Point by) {
    for (Point& point : points)
        point += by;
    return points;
}

/// Two opposite corners of the squares around circles about the origin.
Polygon squaresAround(std::initializer_list<double> diameters) {
    Polygon corners;
    for (const double diameter : diameters) {
        const Point corner{diameter / 2, diameter / 2};
        corners.insert(corners.end(), {-corner, corner});
    }
    return corners;
}

bool hasSize(const SolidPart& part) {
    switch (part.shape) {
    case SolidShape::FreePolygon:
        return part.points.size() > 1;
    case SolidShape::RegularPolygon:
        return part.cornerCount() > 2 && part.dimension(2) > leastSize;
    default:
        return part.dimension(1) > leastSize;
    }
}

void drawCircle(Plotter& plotter, int pen, int lineType, Point centre, double diameter) {
    constexpr double stepDegrees = 4;
    plotter.Mwcirc(pen, lineType, stepDegrees, centre.y, -centre.z, diameter / 2, diameter / 2, 0, 2 * pi);
}

/// The sides of a slab strip are cuts through the slab, not edges of it.
void drawSlabStrip(Plotter& plotter, const Polygon& corners) {
    for (std::size_t side = 0; side < corners.size(); ++side)
        drawPolyline(plotter, side % 2 == 0 ? outlinePen : thinPen,
                     std::array{corners[side], corners[(side + 1) % corners.size()]});
}

/// Each number stands a little beyond its point, in line with the edge that arrives there.
void numberPoints(Plotter& plotter, const Polygon& points) {
    plotter.Mcsize(1, 1, 0);
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Point arrival = points[index] - points[index == 0 ? 1 : index - 1];
        const PlotPoint at = picturePoint(points[index] + Point{arrival.y / 12, arrival.z / 15});
        plotter.Mwmopl_move(at.x, at.y);
        plotter.Mcplot(Qs_zeihl_int2Text(static_cast<int>(index) + 1));
    }
}

} // namespace

std::vector<Point> chainVertices(const SolidPart& part, Point origin) {
    switch (part.shape) {
    case SolidShape::Circle:
        return shifted(squaresAround({part.dimension(1)}), origin);
    case SolidShape::Ring:
        return shifted(squaresAround({part.dimension(1), part.dimension(2)}), origin);
    case SolidShape::RegularPolygon:
        return part.dimension(2) > leastSize ? shifted(partCorners(part), origin) : Polygon{};
    default:
        return shifted(partCorners(part), origin);
    }
}

Box Dic_deck_partBox(Box box, const SolidPart& part, Point origin) {
    const bool inCircle = part.shape == SolidShape::RegularPolygon;
    box.include(
        boundingBox(inCircle ? shifted(squaresAround({part.dimension(2)}), origin) : chainVertices(part, origin)));
    if (box.width() < leastSize && box.height() < leastSize)
        box = boundingBox(squaresAround({1.0}));
    box.include(Point{});
    return box;
}

void drawPart(Plotter& plotter, const SolidPart& part, Point origin) {
    if (!hasSize(part))
        return;
    const Polygon corners = shifted(partCorners(part), origin);
    switch (part.shape) {
    case SolidShape::Circle:
        drawCircle(plotter, outlinePen, solidLine, origin, part.dimension(1));
        break;
    case SolidShape::Ring:
        drawCircle(plotter, outlinePen, solidLine, origin, part.dimension(2));
        drawCircle(plotter, thinPen, solidLine, origin, part.dimension(1));
        break;
    case SolidShape::SlabStrip:
        drawSlabStrip(plotter, corners);
        break;
    default:
        drawPolyline(plotter, outlinePen, corners.size() > 2 ? closedOutline(corners) : corners);
    }
    plotter.Mpen(thinPen);
}

void drawPartPicture(Plotter& plotter, const PictureFrame& frame, const SolidPart& part, LengthUnit unit) {
    if (!Fenster(plotter, frame, pictureBox(Dic_deck_partBox({}, part, {})), ChainRoom::Reserved))
        return;
    // A polygon of fewer than three corners is no shape yet: not even the axes, only the chains of its corners.
    const bool isShape = part.shape != SolidShape::RegularPolygon || part.cornerCount() > 2;
    if (isShape) {
        if (part.shape == SolidShape::RegularPolygon && hasSize(part))
            drawCircle(plotter, thinPen, dashedLine, {}, part.dimension(2));
        drawPart(plotter, part, {});
        if (part.shape == SolidShape::FreePolygon && hasSize(part))
            numberPoints(plotter, partCorners(part));
        Qs_zeihl_axes(plotter);
    }
    dic_mass_draw(plotter, chainVertices(part, {}), unit);
}

} // namespace vx
