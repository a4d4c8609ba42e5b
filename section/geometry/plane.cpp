// The tests on points, segments and outlines.
#include "section/geometry/plane.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vx {
namespace {

using Points = std::span<const Point>;

/// The box of everything that can touch the segment.
Box reachOf(Point from, Point to) {
    Box box{from, from};
    box.include(to);
    return box.grownBy(contactTolerance);
}

bool onOppositeSides(Point from, Point to, Point first, Point second) {
    const auto [low, high] =
        std::minmax({Prienik_lineDistance(from, to, first), Prienik_lineDistance(from, to, second)});
    return low <= -contactTolerance && high >= contactTolerance;
}

/// An outline with the box of everything that can touch it.
struct Shape {
    explicit Shape(Points outline) : points(outline), reach(boundingBox(outline).grownBy(contactTolerance)) {}

    PointPosition locate(Point point) const {
        return reach.contains(point) ? Lkpoin_pointInPolygon(points, point) : PointPosition::Outside;
    }

    Points points;
    Box reach;
};

bool anyEdgesCross(const Shape& first, const Shape& second) {
    const Points a = first.points;
    const Points b = second.points;
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        const Box edge = reachOf(a[i], a[i + 1]);
        if (!edge.meets(second.reach))
            continue;
        for (std::size_t j = 0; j + 1 < b.size(); ++j) {
            if (edge.meets(reachOf(b[j], b[j + 1])) && segmentsCross(a[i], a[i + 1], b[j], b[j + 1]))
                return true;
        }
    }
    return false;
}

/// Where the points of one outline were found relative to another.
struct Findings {
    bool inside = false;
    bool outside = false;
    bool contact = false;

    /// Returns whether the position is a contact.
    bool note(PointPosition position) {
        const bool touches = position == PointPosition::OnEdge || position == PointPosition::AtVertex;
        inside |= position == PointPosition::Inside;
        outside |= position == PointPosition::Outside;
        contact |= touches;
        return touches;
    }
    bool onBothSides() const { return inside && outside; }
    bool onlyContact() const { return !inside && !outside; }
};

Findings locatePoints(Points points, const Shape& shape) {
    Findings findings;
    std::optional<Point> previousContact;
    for (const Point point : points) {
        const bool touches = findings.note(shape.locate(point));
        // An edge between two contacts may be a chord, as in a polygon that is inscribed in the other.
        if (touches && previousContact)
            findings.note(shape.locate((point + *previousContact) / 2));
        previousContact = touches ? std::optional(point) : std::nullopt;
    }
    return findings;
}

struct Encounter {
    /// One of `Apart`, `Crossing`, `PartlyInside` and `Inside`.
    OutlineRelation relation;
    /// Only told for `Apart` and `Inside`.
    bool contact = false;
};

Encounter relate(const Shape& first, const Shape& second) {
    if (!first.reach.meets(second.reach))
        return {OutlineRelation::Apart};
    if (anyEdgesCross(first, second))
        return {OutlineRelation::Crossing};
    const Findings ofFirst = locatePoints(first.points, second);
    const Findings ofSecond = locatePoints(second.points, first);
    if (ofFirst.onBothSides() || ofSecond.onBothSides())
        return {OutlineRelation::PartlyInside};
    if (ofFirst.onlyContact() && ofSecond.onlyContact())
        return {OutlineRelation::Crossing};
    return {ofFirst.inside || ofSecond.inside ? OutlineRelation::Inside : OutlineRelation::Apart,
            ofFirst.contact || ofSecond.contact};
}

} // namespace

Point Lkpoin_foot(Point from, Point to, Point point) {
    const Point along = to - from;
    const double squared = dot(along, along);
    return squared > 0 ? from + along * (dot(point - from, along) / squared) : from;
}

double Prienik_lineDistance(Point from, Point to, Point point) {
    if (from.y == to.y)
        return from.y - point.y;
    const Point rightwards = from.y < to.y ? to - from : from - to;
    return cross(rightwards, point - from) / length(rightwards);
}

SegmentPosition Lkpoin_pointSegment(Point from, Point to, Point point) {
    if (distance(point, from) < contactTolerance || distance(point, to) < contactTolerance)
        return SegmentPosition::AtEnd;
    const bool between = dot(point - from, point - to) <= 0;
    return between && distance(point, Lkpoin_foot(from, to, point)) < contactTolerance ? SegmentPosition::Between
                                                                                       : SegmentPosition::Off;
}

bool segmentsCross(Point firstFrom, Point firstTo, Point secondFrom, Point secondTo) {
    return onOppositeSides(firstFrom, firstTo, secondFrom, secondTo) &&
           onOppositeSides(secondFrom, secondTo, firstFrom, firstTo);
}

PointPosition Lkpoin_pointInPolygon(Points outline, Point point) {
    int winding = 0;
    for (std::size_t edge = 0; edge + 1 < outline.size(); ++edge) {
        const Point from = outline[edge];
        const Point to = outline[edge + 1];
        if (reachOf(from, to).contains(point)) {
            const SegmentPosition position = Lkpoin_pointSegment(from, to, point);
            if (position != SegmentPosition::Off)
                return position == SegmentPosition::AtEnd ? PointPosition::AtVertex : PointPosition::OnEdge;
        }
        // Count the edges that pass on one side of the point, with the sign of their direction.
        const bool downwards = to.z > point.z;
        if ((from.z > point.z) != downwards && (cross(to - from, point - from) > 0) == downwards)
            winding += downwards ? 1 : -1;
    }
    return winding != 0 ? PointPosition::Inside : PointPosition::Outside;
}

OutlineRelation Prienik(Points first, Points second) {
    const auto [relation, contact] = relate(Shape(first), Shape(second));
    return relation == OutlineRelation::Inside && contact ? OutlineRelation::InsideTouching : relation;
}

OutlineRelation TESTMEHR_pairRelation(Points first, Points second) {
    const auto [relation, contact] = relate(Shape(first), Shape(second));
    return contact ? OutlineRelation::Touching : relation;
}

Cohesion TESTMEHR_checkParts(std::span<const Outline> outlines) {
    // The reached outlines gather at the front; each in turn draws in those that it touches.
    std::vector<Points> order(outlines.begin(), outlines.end());
    auto unreached = order.begin() + (order.empty() ? 0 : 1);
    for (auto reached = order.begin(); reached != unreached; ++reached) {
        unreached = std::partition(unreached, order.end(), [&](Points other) {
            return TESTMEHR_pairRelation(*reached, other) == OutlineRelation::Touching;
        });
    }
    return unreached == order.end() ? Cohesion::OneBody : Cohesion::Separate;
}

} // namespace vx
