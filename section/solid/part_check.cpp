// The checks of a single solid part.
#include "section/solid/part_check.h"

#include "base/small_numbers.h"
#include "section/geometry/plane.h"
#include "section/solid/part_outline.h"
#include "section/solid/shape_table.h"

#include <algorithm>
#include <array>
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

bool tolerantlyZero(double value) {
    return Ird_signReal(static_cast<float>(value)) == 0;
}

/// Edge `i` runs from corner i to the next one, the last edge back to the first corner.
struct Edge {
    Point from, to;
};

Edge edgeOf(std::span<const Point> corners, std::size_t i) {
    return {corners[i], corners[(i + 1) % corners.size()]};
}

double directionOf(const Edge& edge) {
    return std::atan2(edge.to.z - edge.from.z, edge.to.y - edge.from.y);
}

/// The sum of the turns at every corner but the first. A simple polygon turns by a full circle in all, so the sum is a
/// half one when the first corner turns back, the closing edge coming back along the first.
double turnsAfterTheFirstCorner(std::span<const Point> corners) {
    const double halfTurn = Lkpoin_pi();
    double sum = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        double turn = directionOf(edgeOf(corners, i)) - directionOf(edgeOf(corners, i - 1));
        if (turn > halfTurn)
            turn -= 2 * halfTurn;
        else if (turn <= -halfTurn)
            turn += 2 * halfTurn;
        sum += turn;
    }
    return sum;
}

/// Whether two edges cross at a point that is no end of either. Two horizontal or parallel edges never do; along z
/// each edge is y = slope * z + offset.
bool edgesCross(const Edge& a, const Edge& b) {
    const auto isHorizontal = [](const Edge& edge) { return std::abs(edge.to.z - edge.from.z) < contactTolerance; };
    const auto slopeOf = [](const Edge& edge) { return (edge.to.y - edge.from.y) / (edge.to.z - edge.from.z); };
    Point crossing;
    if (isHorizontal(a) && isHorizontal(b))
        return false;
    if (isHorizontal(a) || isHorizontal(b)) {
        const Edge& level = isHorizontal(a) ? a : b;
        const Edge& other = isHorizontal(a) ? b : a;
        crossing = {(level.from.z - other.from.z) * slopeOf(other) + other.from.y, level.from.z};
    } else {
        const double slopeA = slopeOf(a);
        const double slopeB = slopeOf(b);
        if (tolerantlyZero(slopeB - slopeA))
            return false;
        const double offsetA = a.from.y - slopeA * a.from.z;
        const double offsetB = b.from.y - slopeB * b.from.z;
        crossing.z = (offsetA - offsetB) / (slopeB - slopeA);
        // Taken on the steeper line, so that on a vertical edge the crossing lies exactly on it.
        crossing.y =
            std::abs(slopeA) <= std::abs(slopeB) ? offsetA + slopeA * crossing.z : offsetB + slopeB * crossing.z;
    }
    const auto within = [](double value, double a1, double a2, double b1, double b2) {
        return value >= std::max(std::min(a1, a2), std::min(b1, b2)) &&
               value <= std::min(std::max(a1, a2), std::max(b1, b2));
    };
    return within(crossing.y, a.from.y, a.to.y, b.from.y, b.to.y) &&
           within(crossing.z, a.from.z, a.to.z, b.from.z, b.to.z) &&
           std::ranges::none_of(std::array{a.from, a.to, b.from, b.to},
                                [crossing](Point end) { return coincide(end, crossing); });
}

bool anyEdgesCross(std::span<const Point> corners) {
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i + 2 < n; ++i) {
        for (std::size_t j = 2; j < n; ++j) {
            if (edgesCross(edgeOf(corners, i), edgeOf(corners, j)))
                return true;
        }
    }
    return false;
}

/// True when the polygon is on average thinner than the contact tolerance.
bool enclosesNoArea(std::span<const Point> corners) {
    double perimeter = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Edge edge = edgeOf(corners, i);
        perimeter += distance(edge.from, edge.to);
    }
    return std::abs(signedArea(corners)) < contactTolerance * perimeter / 2;
}

/// Whether some edge is touched by an end of more edges than its two neighbours.
bool anyEdgeTouchedByAForeignOne(std::span<const Point> corners) {
    constexpr double onLine = 1e-7;
    const auto liesOn = [](const Edge& edge, Point point) {
        return std::abs(Prienik_lineDistance(edge.from, edge.to, point)) < onLine &&
               Dic_poly_pointInEdgeBox(edge.from, edge.to, point);
    };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Edge edge = edgeOf(corners, i);
        int touching = 0;
        for (std::size_t j = 0; j < corners.size(); ++j) {
            const Edge other = edgeOf(corners, j);
            if (j != i && (liesOn(edge, other.from) || liesOn(edge, other.to)))
                ++touching;
        }
        if (touching > 2)
            return true;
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

bool Dic_poly_pointInEdgeBox(Point from, Point to, Point point) {
    constexpr double reach = 1e-7;
    const auto within = [](double end1, double end2, double value) {
        return end1 - end2 > reach ? end2 - reach < value && value < end1 + reach
                                   : end1 - reach < value && value < end2 + reach;
    };
    return within(from.y, to.y, point.y) && within(from.z, to.z, point.z);
}

std::optional<PartComplaint> Dic_poly_check(std::span<const Point> corners) {
    if (corners.size() < 3)
        return PartComplaint{SolidMessage::TooFewPoints};
    if (const auto complaint = findCoincidentPoints(corners))
        return complaint;
    if (tolerantlyZero(std::abs(turnsAfterTheFirstCorner(corners)) - Lkpoin_pi()))
        return PartComplaint{SolidMessage::NoArea};
    if (anyEdgesCross(corners))
        return PartComplaint{SolidMessage::EdgesCross};
    // Corners that run along one line and back pass the tests above and below, and would make a part of no area.
    if (enclosesNoArea(corners))
        return PartComplaint{SolidMessage::NoArea};
    if (anyEdgeTouchedByAForeignOne(corners))
        return PartComplaint{SolidMessage::EdgesCross};
    return std::nullopt;
}

} // namespace vx
