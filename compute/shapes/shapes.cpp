// The corner table of the solid shapes.
#include "compute/shapes/shapes.h"

#include <algorithm>
#include <cmath>

namespace vx::compute {
namespace {

/// A slab is designed per running metre.
constexpr double slabStripWidth = 1.0;

/// A horizontal arm beside a web: its z range and its length beyond the web.
struct Arm {
    double top;
    double bottom;
    double length;
};

Arm armFromTop(double distance, double length, double thickness) {
    // `distance` runs from the web's top down to the arm's upper face.
    return {distance, distance + thickness, length};
}

Arm armFromBottom(double webHeight, double distance, double length, double thickness) {
    // `distance` runs from the web's bottom up to the arm's lower face: a web 0.6 high with a
    // distance of 0.1 and a thickness of 0.15 gives an arm from 0.35 to 0.5.
    return {webHeight - distance - thickness, webHeight - distance, length};
}

Polygon rectangle(double height, double width) {
    // The height comes first here, and the origin is the upper left corner, with z pointing down.
    return {{0, 0}, {width, 0}, {width, height}, {0, height}};
}

/// A T whose flange runs from `outer` to `inner` in z and whose web ends at `tip`.
Polygon tee(double outer, double inner, double tip, double web, double width) {
    const double left = (width - web) / 2;
    const double right = (width + web) / 2;
    // With the flange at the bottom, `outer` is greater than `tip` and the corners run the other
    // way round than with the flange on top.
    return {{0, outer},   {width, outer}, {width, inner}, {right, inner},
            {right, tip}, {left, tip},    {left, inner},  {0, inner}};
}

Polygon doubleTee(const ShapeDimensions& d) {
    const double height = d[0];
    const double web = d[1] / 2;
    const double upper = d[3] / 2;
    const double lower = d[5] / 2;
    const double webTop = d[2];
    const double webBottom = height - d[4];
    // The wider flange sets the axis, so that the smallest y is 0. Widths of 0.4 above and 0.6
    // below put the axis at 0.3 and the upper flange from 0.1 to 0.5.
    const double axis = std::max(upper, lower);
    return {{axis - upper, 0},         {axis + upper, 0},         {axis + upper, webTop}, {axis + web, webTop},
            {axis + web, webBottom},   {axis + lower, webBottom}, {axis + lower, height}, {axis - lower, height},
            {axis - lower, webBottom}, {axis - web, webBottom},   {axis - web, webTop},   {axis - upper, webTop}};
}

/// A vertical web with arms, each side's given from top to bottom. The corners run clockwise from
/// the web's upper left corner.
Polygon webWithArms(double height, double width, const std::vector<Arm>& rightArms, const std::vector<Arm>& leftArms) {
    // The longest left arm puts the smallest y at 0: with arms of 0.2 and 0.35 the web starts at
    // 0.35 and the shorter arm at 0.15. The maximum of an empty range is undefined, hence the
    // check.
    const double left = leftArms.empty() ? 0 : std::ranges::max(leftArms, {}, &Arm::length).length;
    const double right = left + width;
    Polygon corners{{left, 0}, {right, 0}};
    for (const Arm& arm : rightArms) {
        const double tip = right + arm.length;
        corners.insert(corners.end(), {{right, arm.top}, {tip, arm.top}, {tip, arm.bottom}, {right, arm.bottom}});
    }
    corners.insert(corners.end(), {{right, height}, {left, height}});
    // The outline climbs on the left side, so the arms are taken in reverse and each from bottom
    // to top. Arms listed out of order would make the outline cross itself. An arm flush with the
    // web's end repeats that corner.
    for (auto arm = leftArms.rbegin(); arm != leftArms.rend(); ++arm) {
        const double tip = left - arm->length;
        corners.insert(corners.end(), {{left, arm->bottom}, {tip, arm->bottom}, {tip, arm->top}, {left, arm->top}});
    }
    return corners;
}

} // namespace

std::optional<SolidShape> solidShapeOf(int typeCode) {
    // The range is checked before the cast, so a code outside the table gives no value instead of
    // an unnamed shape.
    if (typeCode < 0 || typeCode >= solidShapeCount)
        return std::nullopt;
    return static_cast<SolidShape>(typeCode);
}

Polygon shapeCorners(SolidShape shape, const ShapeDimensions& dimensions) {
    // These names count from 1 while `doubleTee` indexes from 0: `d1` is `dimensions[0]`.
    const auto& [d1, d2, d3, d4, d5, d6, d7, d8, d9, d10, d11, d12, d13, d14] = dimensions;
    switch (shape) {
    case SolidShape::SlabStrip:
        return rectangle(d1, slabStripWidth);
    case SolidShape::Rectangle:
        return rectangle(d1, d2);
    case SolidShape::TeeTop:
        return tee(0, d3, d1, d2, d4);
    case SolidShape::TeeBottom:
        return tee(d1, d1 - d3, 0, d2, d4);
    case SolidShape::DoubleTee:
        return doubleTee(dimensions);
    case SolidShape::TeeRight:
        // The arm goes into the left list, so the web stands on the right; for `TeeLeft` it is the
        // reverse.
        return webWithArms(d1, d2, {}, {armFromBottom(d1, d3, d4, d5)});
    case SolidShape::TeeLeft:
        return webWithArms(d1, d2, {armFromBottom(d1, d3, d4, d5)}, {});
    case SolidShape::Cross:
        return webWithArms(d1, d2, {armFromBottom(d1, d3, d4, d5)}, {armFromBottom(d1, d6, d7, d8)});
    case SolidShape::DoubleCross:
        return webWithArms(d1, d2, {armFromTop(d3, d4, d5), armFromBottom(d1, d9, d10, d11)},
                           {armFromTop(d6, d7, d8), armFromBottom(d1, d12, d13, d14)});
    case SolidShape::FreePolygon:
    case SolidShape::Circle:
    case SolidShape::Ring:
    case SolidShape::RegularPolygon:
        break;
    }
    // Shapes without an entry in the table yield an empty polygon, which callers must expect.
    return {};
}

Polygon regularPolygonCorners(int count, double diameter, PolygonTop top) {
    const double start = top == PolygonTop::Corner ? 0.0 : 0.5;
    Polygon corners;
    for (int corner = 0; corner < count; ++corner) {
        // Angles run clockwise from the top. Half a step puts an edge there instead of a corner:
        // four corners on a diameter of 1 start at (0, -0.5) with `Corner`, otherwise at about
        // (0.354, -0.354). The centre is the origin, unlike in the table's shapes.
        const double angle = (start + corner) * 2 * pi / count;
        corners.push_back({std::sin(angle) * diameter / 2, -std::cos(angle) * diameter / 2});
    }
    return corners;
}

} // namespace vx::compute
