// The reader of solid parts.
#include "compute/driver/solid_parts.h"

#include "compute/driver/failures.h"
#include "compute/shapes/shapes.h"

#include <tuple>

namespace vx::compute {
namespace {

// The input masks allow 60 parts of 99 corners. The bounds keep a foreign text from taking minutes.
constexpr int maxCorners = 8000;
constexpr int maxParts = 250;
constexpr double maxLength = 1e6;
// Material numbers count from 1, so this is compared with the number as read, not with an index
// into the weights.
constexpr int concreteClass = 1;

/// `length` as the solid library gets it.
double singlePrecision(double length) {
    // A NaN fails this comparison too, so it is rejected together with lengths beyond the limit in
    // either direction.
    require(std::abs(length) <= maxLength, failure::badDimension);
    // The value goes back to double already rounded, so the later cast to float in `PolygonArrays`
    // changes nothing.
    return static_cast<float>(length);
}

/// The figures of one part, measured from its reference point; a bore has the weight -1, everything else 1.
std::vector<xsect::Figure> readShape(kernel::DataLineReader& lines, SolidShape shape, int count) {
    // Only these two shapes use `count`. It is checked before it sizes a polygon, since a negative
    // one would turn into a huge size.
    if (shape == SolidShape::FreePolygon || shape == SolidShape::RegularPolygon) {
        require(count >= 3, failure::tooFewCorners);
        require(count <= maxCorners, failure::tooManyCorners);
    }
    if (shape == SolidShape::FreePolygon) {
        Polygon corners(count);
        for (Point& corner : corners)
            lines.read(corner.y, corner.z);
        return {{corners}};
    }
    ShapeDimensions d{};
    std::apply([&](auto&... dimension) { lines.read(dimension...); }, d);
    // Half the diameter in both directions makes the reference point a corner of the circle's
    // bounding square: a diameter of 30 puts the centre at (15, 15).
    const Point centre{d[0] / 2, d[0] / 2};
    switch (shape) {
    case SolidShape::Circle:
        return {{{centre}, d[0]}};
    case SolidShape::Ring:
        return {{{centre}, d[0]}, {{centre}, d[1], -1}};
    case SolidShape::RegularPolygon: {
        Polygon corners =
            regularPolygonCorners(count, d[1], std::abs(d[2]) >= 1 ? PolygonTop::Corner : PolygonTop::Edge);
        for (Point& corner : corners)
            corner += {d[1] / 2, d[1] / 2};
        return {{corners}};
    }
    default:
        return {{shapeCorners(shape, d)}};
    }
}

SolidFigure placed(xsect::Figure figure, Point reference, double partWeight, int part, bool concrete) {
    for (Point& corner : figure.corners)
        corner = {singlePrecision(reference.y + corner.y), singlePrecision(reference.z + corner.z)};
    figure.diameter = singlePrecision(figure.diameter);
    require(figure.diameter >= 0, failure::badDimension);
    // Must be settled before the weight is multiplied below, which loses the bore's own sign.
    const bool isDuct = figure.weight < 0 && partWeight >= 0;
    figure.weight *= static_cast<float>(partWeight);
    // With a part weight of 7, a ring's outer circle gets 0 and its bore -1; with a part weight of
    // 1 they get 1 and -1. In a part of weight -1 the outer circle takes width away and the bore
    // gives it back.
    const double widthWeight = isDuct ? -1 : figure.weight <= 1 ? figure.weight : 0;
    return {std::move(figure), part, widthWeight, concrete};
}

} // namespace

SolidFigures readSolidParts(kernel::DataLineReader& lines, const MaterialWeights& materialWeights) {
    lines.setCatalogue(solidCatalogue);
    SolidFigures figures;
    std::size_t corners = 0;
    for (int part = 0; const std::optional<std::string_view> line = lines.nextDataLine(); ++part) {
        int type = 0;
        int count = 0;
        int material = 0;
        Point reference;
        require(kernel::scanValues(*line, type, count, material, reference.y, reference.z), failure::tooFewValues);
        // Guards the index `material - 1` below.
        require(material >= 1 && material <= std::ssize(materialWeights), failure::unknownMaterial);
        const std::optional<SolidShape> shape = solidShapeOf(type);
        require(shape.has_value(), failure::unknownShape);
        for (xsect::Figure& figure : readShape(lines, *shape, count)) {
            corners += figure.corners.size();
            require(corners <= maxCorners && part < maxParts, failure::tooManyCorners);
            // Figures are stored in ascending order of part, and a ring's two share one number.
            // `sectionJob::partCount` relies on this when it takes the last figure's part plus 1.
            figures.push_back(
                placed(std::move(figure), reference, materialWeights[material - 1], part, material == concreteClass));
        }
    }
    require(!figures.empty(), failure::noPart);
    return figures;
}

} // namespace vx::compute
