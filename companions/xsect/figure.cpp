// The exact measures of polygons and circles.
#include "companions/xsect/figure.h"

namespace vx::xsect {

// Measures polygons and circles, singly or as a weighted sum. perimeterOf and extentOf use one
// formula for both, which requires that a polygon has diameter 0 and a circle only its centre as
// corner.
AreaMoments momentsOf(const Figure& figure, Point origin) {
    AreaMoments moments;
    if (figure.isCircle()) {
        const Point c = figure.corners.front() - origin;
        // A circle's own second moment per unit of area; the area follows as the factor. Diameter
        // 2 gives 0.25 and pi, together pi / 4.
        const double own = figure.diameter * figure.diameter / 16;
        moments.add({1, c, own + c.z * c.z, own + c.y * c.y, c.y * c.z}, 4 * pi * own);
    } else {
        moments.add(polygonMoments(figure.corners, origin), signedArea(figure.corners) < 0 ? -1 : 1);
    }
    return moments;
}

AreaMoments momentsOf(std::span<const Figure> figures, Point origin) {
    AreaMoments sum;
    for (const Figure& figure : figures)
        sum.add(momentsOf(figure, origin), figure.weight);
    return sum;
}

double perimeterOf(const Figure& figure) {
    double sum = pi * figure.diameter;
    for (std::size_t i = 0; i < figure.corners.size(); ++i)
        sum += distance(figure.corners[i], figure.corners[(i + 1) % figure.corners.size()]);
    return sum;
}

Box extentOf(const Figure& figure, double angle) {
    Box box;
    for (const Point corner : figure.corners)
        box.include(rotated(corner, angle));
    return box.grownBy(figure.diameter / 2);
}

// The sign is ignored, so -1 counts as well.
bool isUnitWeight(double weight) {
    return std::abs(weight) > 0.9999999F && std::abs(weight) < 1.0000001F;
}

} // namespace vx::xsect
