// The checks of a single solid part.
#include "section/solid/part_check.h"

#include "base/small_numbers.h"
#include "section/geometry/plane.h"
#include "section/solid/part_outline.h"
#include "section/solid/shape_table.h"

#include <cmath>

namespace vx {
namespace {

/// Always judged in metres: in millimetres the rounding of the stored values would exceed the
/// tolerance, and an arm flush with the end of its web would be refused.
bool holds(const DimensionRule& rule, const SolidPart& part) {
    double rest = double{part.dimension(rule.dimension)} - rule.lessConstant;
    for (const int other : rule.less)
        rest -= double{part.dimension(other)};
    const int sign = Ird_signReal(static_cast<float>(rest));
    return rule.bound == DimensionRule::Bound::Positive ? sign > 0 : sign >= 0;
}

std::optional<PartComplaint> findCoincidentPoints(std::span<const Point> corners) {
    for (std::size_t first = 0; first < corners.size(); ++first) {
        for (std::size_t second = first + 1; second < corners.size(); ++second) {
            if (coincide(corners[first], corners[second]))
                return PartComplaint{SolidMessage::PointsCoincide, 0, static_cast<int>(first) + 1,
                                     static_cast<int>(second) + 1};
        }
    }
    return std::nullopt;
}

/// True when the closing edge comes back along the first one.
bool foldsBackAtStart(std::span<const Point> corners) {
    constexpr double angleTolerance = 1e-5;
    const Point first = corners[1] - corners.front();
    const Point last = corners.back() - corners.front();
    return std::abs(std::atan2(cross(first, last), dot(first, last))) < angleTolerance;
}

bool anyEdgesCross(const Outline& outline) {
    for (std::size_t first = 0; first + 1 < outline.size(); ++first) {
        for (std::size_t second = first + 2; second + 1 < outline.size(); ++second) {
            if (segmentsCross(outline[first], outline[first + 1], outline[second], outline[second + 1]))
                return true;
        }
    }
    return false;
}

/// True when the polygon is on average thinner than the contact tolerance.
bool enclosesNoArea(const Outline& outline) {
    double perimeter = 0;
    for (std::size_t edge = 0; edge + 1 < outline.size(); ++edge)
        perimeter += distance(outline[edge], outline[edge + 1]);
    return std::abs(signedArea(outline)) < contactTolerance * perimeter / 2;
}

bool anyCornerOnForeignEdge(const Outline& outline) {
    for (std::size_t edge = 0; edge + 1 < outline.size(); ++edge) {
        for (const Point corner : outline) {
            if (positionOf(Lkpoin_pointSegment(outline[edge], outline[edge + 1], corner).code) ==
                SegmentPosition::Between)
                return true;
        }
    }
    return false;
}

} // namespace

std::optional<PartComplaint> checkPart(const SolidPart& part) {
    if (part.shape == SolidShape::FreePolygon)
        return Dic_poly_check(partCorners(part));
    for (const auto& [rule, field] : describe(part.shape).check) {
        if (!holds(rule, part))
            return PartComplaint{rule.message, field};
    }
    return std::nullopt;
}

std::optional<PartComplaint> checkField(const SolidPart& part, int field) {
    // A regular polygon's diameter is not taken until it has enough corners.
    if (part.shape == SolidShape::RegularPolygon && field > 0)
        return checkPart(part);
    for (const DimensionRule& rule : describe(part.shape).fields.at(static_cast<std::size_t>(field)).rules) {
        if (!holds(rule, part))
            return PartComplaint{rule.message, field};
    }
    return std::nullopt;
}

std::optional<PartComplaint> Dic_poly_check(std::span<const Point> corners) {
    if (corners.size() < 3)
        return PartComplaint{SolidMessage::TooFewPoints};
    if (const auto complaint = findCoincidentPoints(corners))
        return complaint;
    if (foldsBackAtStart(corners))
        return PartComplaint{SolidMessage::NoArea};
    const Outline outline = closedOutline({corners.begin(), corners.end()});
    // Before the area: the two halves of a bow tie can cancel.
    if (anyEdgesCross(outline))
        return PartComplaint{SolidMessage::EdgesCross};
    if (enclosesNoArea(outline))
        return PartComplaint{SolidMessage::NoArea};
    if (anyCornerOnForeignEdge(outline))
        return PartComplaint{SolidMessage::EdgesCross};
    return std::nullopt;
}

} // namespace vx
