// The thirteen shapes of a solid part and their corners. The input masks draw and check these
// corners and the computation integrates them, so what is seen is what is computed.
#pragma once

#include "base/geometry.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vx::compute {

/// The shape of a solid part. The numbers are the type codes of the masks and the files.
enum class SolidShape : std::int32_t {
    FreePolygon = 0,
    SlabStrip = 1,
    Rectangle = 2,
    TeeTop = 3,
    TeeBottom = 4,
    DoubleTee = 5,
    Circle = 6,
    Ring = 7,
    TeeRight = 8,
    TeeLeft = 9,
    Cross = 10,
    DoubleCross = 11,
    RegularPolygon = 12,
};

constexpr int solidShapeCount = 13;

/// The double cross needs this many dimensions; every part stores them all.
constexpr int shapeDimensionCount = 14;

/// The dimensions D1 to D14 of a part, D1 at index 0. Lengths are in metres.
using ShapeDimensions = std::array<double, shapeDimensionCount>;

/// The shape with this type code, if there is one.
std::optional<SolidShape> solidShapeOf(int typeCode);

/// The corners of a shape that is made of rectangles, relative to the upper left corner of its
/// bounding box (z grows downward). The closing edge is implied. Empty for the free polygon, the
/// circle, the ring and the regular polygon.
Polygon shapeCorners(SolidShape shape, const ShapeDimensions& dimensions);

/// What a regular polygon has at its top, the side of the smallest z.
enum class PolygonTop { Edge, Corner };

/// The corners of a regular polygon relative to its centre, from the top towards growing y.
/// `diameter` is that of the circle through the corners. The closing edge is implied.
Polygon regularPolygonCorners(int count, double diameter, PolygonTop top);

} // namespace vx::compute
