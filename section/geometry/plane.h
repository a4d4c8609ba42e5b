// Where a point lies relative to a line or an outline, and how outlines lie to each other.
// Everything within `contactTolerance` counts as touching.
#pragma once

#include "section/geometry/outline.h"

#include <span>

namespace vx {

/// Where a point lies relative to a segment: at an end (of a segment without length too), on the segment between its
/// ends, or off it, which a point on the segment's line beyond an end is as well.
enum class SegmentPosition { Off, Between, AtEnd };

/// Where a point lies relative to a segment, in full. The numbers are the codes of the geometry tests.
enum class SegmentCode {
    BeyondAnEnd = -1,   ///< on the segment's line, outside the segment
    Off = 0,            ///< off the segment's line
    Between = 1,        ///< on the segment between its ends
    AtFirstEnd = 2,     ///< at the end the segment starts from
    AtSecondEnd = 3,    ///< at the end it runs to
    NoLength = 4,       ///< the segment's ends coincide, and the point lies elsewhere
    AtPointSegment = 5, ///< the segment's ends coincide, and the point lies there too
};

/// The three outcomes that most callers need.
SegmentPosition positionOf(SegmentCode code);

/// How a point sees a segment: where it lies, and the angle in radians that the segment subtends at the point, signed
/// by the segment's sense of rotation about it. 0 but for `Off` and `Between` (pi).
struct SegmentView {
    SegmentCode code = SegmentCode::Off;
    double angle = 0;
};

/// Where a point lies relative to an outline.
enum class PointPosition { Outside = 0, Inside = 1, OnEdge = 2, AtVertex = 3 };

/// How two outlines lie to each other.
enum class OutlineRelation {
    Apart = 0,          ///< no common area; for `Prienik` they may touch from outside
    Crossing = 1,       ///< edges cross, or the outlines are equal
    PartlyInside = 2,   ///< one has points both inside and outside the other
    Inside = 3,         ///< one lies inside the other without contact
    InsideTouching = 4, ///< one lies inside the other with contact; only from `Prienik`
    Touching = 5,       ///< contact from either side; only from `TESTMEHR_pairRelation`
};

/// Whether the elements of a section hang together.
enum class Cohesion { OneBody, Separate };

/// The signed distance of `point` from the line through `from` and `to`: positive on the side of
/// the larger z, and for a vertical line on the side of the smaller y. A line that runs less than `contactTolerance`
/// along y counts as vertical.
double Prienik_lineDistance(Point from, Point to, Point point);

/// Pi as the section model stores it, in single precision.
float Lkpoin_pi();

/// The foot of the perpendicular from `point` onto the line through `from` and `to`. A line that runs less than
/// `footSnap` along y is taken as vertical, one that runs less along z as horizontal; without either run it is `from`.
Point Lkpoin_foot(Point from, Point to, Point point);
constexpr double footSnap = 1e-4;

/// How `point` sees the segment from `from` to `to`. Lengths below `tolerance`, which is at least `contactTolerance`,
/// count as 0.
SegmentView Lkpoin_pointSegment(Point from, Point to, Point point, double tolerance = contactTolerance);

/// True when each segment has its ends clearly on different sides of the other one.
bool segmentsCross(Point firstFrom, Point firstTo, Point secondFrom, Point secondTo);

/// Where `point` lies relative to the closed `outline`.
PointPosition Lkpoin_pointInPolygon(std::span<const Point> outline, Point point);

/// The overlap test: how two closed outlines lie to each other. The order does not matter.
OutlineRelation Prienik(std::span<const Point> first, std::span<const Point> second);

/// Like `Prienik`, but any contact without a partial overlap is `Touching`.
OutlineRelation TESTMEHR_pairRelation(std::span<const Point> first, std::span<const Point> second);

/// The connectivity test: whether every outline is reached from the first through contacts. A
/// corner is contact enough, and fewer than two outlines are one body.
Cohesion TESTMEHR_checkParts(std::span<const Outline> outlines);

} // namespace vx
