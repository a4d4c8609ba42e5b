// Where a point lies relative to a line or an outline, and how outlines lie to each other.
// Everything within `contactTolerance` counts as touching.
#pragma once

#include "section/geometry/outline.h"

#include <span>

namespace vx {

/// Where a point lies relative to a segment: at an end (of a segment without length too), on the segment between its
/// ends, or off it, which a point on the segment's line beyond an end is as well.
enum class SegmentPosition { Off, Between, AtEnd };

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
/// the larger z, and for a vertical line on the side of the smaller y.
double Prienik_lineDistance(Point from, Point to, Point point);

/// Where `point` lies relative to the segment from `from` to `to`.
SegmentPosition Lkpoin_pointSegment(Point from, Point to, Point point);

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
