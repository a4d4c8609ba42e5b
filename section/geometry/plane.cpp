// The tests on points, segments and outlines.
#include "section/geometry/plane.h"

#include <algorithm>
#include <cmath>
#include <numbers>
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

/// Where `point` lies relative to the segment; at once for a point beyond the segment's reach, where it is never on it.
SegmentPosition positionOnSegment(Point from, Point to, Point point) {
    if (!reachOf(from, to).contains(point))
        return SegmentPosition::Off;
    return positionOf(Lkpoin_pointSegment(from, to, point).code);
}

bool onOppositeSides(Point from, Point to, Point first, Point second) {
    const auto [low, high] =
        std::minmax({Prienik_lineDistance(from, to, first), Prienik_lineDistance(from, to, second)});
    return low <= -contactTolerance && high >= contactTolerance;
}

/// The box of everything that can touch these points' edges.
Box reachOf(Points points) {
    return boundingBox(points).grownBy(contactTolerance);
}

/// Some consecutive edges of an outline. Their box lets a test pass them all at once.
struct Run {
    Points points;
    Box reach;
};

using Runs = std::vector<Run>;

Runs runsOf(Points outline) {
    // One side of a densified outline.
    constexpr std::size_t edgesPerRun = 6;
    Runs runs;
    for (std::size_t first = 0; first + 1 < outline.size(); first += edgesPerRun) {
        const Points points = outline.subspan(first, std::min(edgesPerRun + 1, outline.size() - first));
        runs.push_back({points, reachOf(points)});
    }
    return runs;
}

PointPosition locate(const Runs& runs, Point point) {
    int winding = 0;
    for (const auto& [points, reach] : runs) {
        if (point.z < reach.min.z || point.z > reach.max.z)
            continue;
        for (std::size_t edge = 0; edge + 1 < points.size(); ++edge) {
            const Point from = points[edge];
            const Point to = points[edge + 1];
            if (const SegmentPosition position = positionOnSegment(from, to, point); position != SegmentPosition::Off)
                return position == SegmentPosition::AtEnd ? PointPosition::AtVertex : PointPosition::OnEdge;
            // Count the edges that pass on one side of the point, with the sign of their direction.
            const bool downwards = to.z > point.z;
            if ((from.z > point.z) != downwards && (cross(to - from, point - from) > 0) == downwards)
                winding += downwards ? 1 : -1;
        }
    }
    return winding != 0 ? PointPosition::Inside : PointPosition::Outside;
}

bool touches(Point from, Point to, Point point) {
    return positionOnSegment(from, to, point) != SegmentPosition::Off;
}

/// How the edges of two outlines meet, from the weakest to the strongest.
enum class Meeting { None, Touch, Cross };

Meeting meetingOf(const Run& first, const Run& second) {
    const Points a = first.points;
    const Points b = second.points;
    Meeting meeting = Meeting::None;
    for (std::size_t i = 0; i + 1 < a.size(); ++i) {
        const Box edge = reachOf(a[i], a[i + 1]);
        for (std::size_t j = 0; j + 1 < b.size() && edge.meets(second.reach); ++j) {
            if (!edge.meets(reachOf(b[j], b[j + 1])))
                continue;
            if (segmentsCross(a[i], a[i + 1], b[j], b[j + 1]))
                return Meeting::Cross;
            // The outlines are closed, so every point starts an edge.
            if (touches(a[i], a[i + 1], b[j]) || touches(b[j], b[j + 1], a[i]))
                meeting = Meeting::Touch;
        }
    }
    return meeting;
}

Meeting meetingOf(const Runs& first, const Runs& second) {
    Meeting meeting = Meeting::None;
    for (const Run& a : first) {
        for (const Run& b : second) {
            if (a.reach.meets(b.reach))
                meeting = std::max(meeting, meetingOf(a, b));
        }
    }
    return meeting;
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

Findings locatePoints(Points points, const Runs& runs) {
    Findings findings;
    std::optional<Point> previousContact;
    for (const Point point : points) {
        const bool touches = findings.note(locate(runs, point));
        // An edge between two contacts may be a chord, as in a polygon that is inscribed in the other.
        if (touches && previousContact)
            findings.note(locate(runs, (point + *previousContact) / 2));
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

Encounter relate(Points first, Points second) {
    if (!reachOf(first).meets(reachOf(second)))
        return {OutlineRelation::Apart};
    const Runs firstRuns = runsOf(first);
    const Runs secondRuns = runsOf(second);
    const Meeting meeting = meetingOf(firstRuns, secondRuns);
    if (meeting == Meeting::Cross)
        return {OutlineRelation::Crossing};
    // Where the edges never meet, one point speaks for its whole outline.
    const bool touch = meeting == Meeting::Touch;
    const Findings ofFirst = locatePoints(touch ? first : first.first(1), secondRuns);
    const Findings ofSecond = locatePoints(touch ? second : second.first(1), firstRuns);
    if (ofFirst.onBothSides() || ofSecond.onBothSides())
        return {OutlineRelation::PartlyInside};
    if (ofFirst.onlyContact() && ofSecond.onlyContact())
        return {OutlineRelation::Crossing};
    return {ofFirst.inside || ofSecond.inside ? OutlineRelation::Inside : OutlineRelation::Apart,
            ofFirst.contact || ofSecond.contact};
}

} // namespace

double Prienik_lineDistance(Point from, Point to, Point point) {
    if (std::abs(from.y - to.y) < contactTolerance)
        return from.y - point.y;
    const double slope = (from.z - to.z) / (from.y - to.y);
    return (point.z - slope * point.y - (from.z - slope * from.y)) / std::sqrt(slope * slope + 1);
}

SegmentPosition positionOf(SegmentCode code) {
    using enum SegmentCode;
    switch (code) {
    case Between:
        return SegmentPosition::Between;
    case AtFirstEnd:
    case AtSecondEnd:
    case AtPointSegment:
        return SegmentPosition::AtEnd;
    case BeyondAnEnd:
    case Off:
    case NoLength:
        break;
    }
    return SegmentPosition::Off;
}

float Lkpoin_pi() {
    return std::numbers::pi_v<float>;
}

Point Lkpoin_foot(Point from, Point to, Point point) {
    return snappedFoot(from, to, point, footSnap);
}

SegmentView Lkpoin_pointSegment(Point from, Point to, Point point, double tolerance) {
    using enum SegmentCode;
    tolerance = std::max(tolerance, contactTolerance);
    const bool atFirst = distance(point, from) < tolerance;
    const bool pointless = distance(from, to) < tolerance;
    if (atFirst || pointless)
        return {atFirst ? (pointless ? AtPointSegment : AtFirstEnd) : NoLength};
    if (distance(point, to) < tolerance)
        return {AtSecondEnd};
    const Point toFirst = point - from;
    const Point toSecond = point - to;
    const double along = dot(toFirst, toSecond);
    // The true foot, not the snapped one: a segment that runs less than `footSnap` along an axis would otherwise
    // lose points that lie on it, and a short one gain points beside it.
    if (distance(footOnLine(from, to, point), point) < tolerance)
        return along > 0 ? SegmentView{BeyondAnEnd} : SegmentView{Between, Lkpoin_pi()};
    const double angle = std::acos(std::clamp(along / (length(toFirst) * length(toSecond)), -1.0, 1.0));
    return {Off, cross(toSecond, toFirst) > 0 ? -angle : angle};
}

bool segmentsCross(Point firstFrom, Point firstTo, Point secondFrom, Point secondTo) {
    return onOppositeSides(firstFrom, firstTo, secondFrom, secondTo) &&
           onOppositeSides(secondFrom, secondTo, firstFrom, firstTo);
}

PointPosition Lkpoin_pointInPolygon(Points outline, Point point) {
    return locate(runsOf(outline), point);
}

OutlineRelation Prienik(Points first, Points second) {
    const auto [relation, contact] = relate(first, second);
    return relation == OutlineRelation::Inside && contact ? OutlineRelation::InsideTouching : relation;
}

OutlineRelation TESTMEHR_pairRelation(Points first, Points second) {
    const auto [relation, contact] = relate(first, second);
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
