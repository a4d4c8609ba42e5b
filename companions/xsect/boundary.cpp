// The boundary of a body: every edge is cut where another figure touches it, and the pieces with material on exactly
// one side are kept.
#include "companions/xsect/boundary.h"

#include "base/connectivity.h"

#include <map>
#include <set>

namespace vx::xsect {
namespace {

// Figures become signed polygons, whose edges are cut into pieces between numbered vertices. Two
// points beside each piece, one to either side, tell whether it is boundary and which way it has
// to run. Since close points share a number, pieces of different figures that coincide become one
// entry in a set, and pieces that meet can be joined into loops. All steps use one tolerance taken
// from the whole section, so it has to be known before the first outline is made.
struct Outline {
    Polygon corners;
    Box reach; ///< of everything that can touch it
    int sign = 1;
};

Box extentOfAll(std::span<const Figure> figures) {
    Box box;
    for (const Figure& figure : figures)
        box.include(extentOf(figure));
    return box;
}

/// Points this close are one: the input masks' contact tolerance, more where single precision is coarser than that, and
/// less for a tiny figure.
double toleranceFor(const Box& box) {
    // Rounding grows with the distance from the origin, not with the size. A section from (0, 0)
    // to (0.3, 0.4) gets 1e-5; with a corner 100 away from the origin, 4e-5 wins.
    const double rounding = 4e-7 * std::max(length(box.min), length(box.max));
    return std::max(std::min(1e-5, 1e-4 * distance(box.min, box.max)), rounding);
}

/// 96 corners lose 0.14 % of a circle's torsion constant; a circle that is small in its section matters less.
int cornerCount(const Figure& circle, const Box& section) {
    // A circle as wide as its section gets 96 corners, one of a quarter of the width 48, and the
    // smallest 16. Multiples of eight put corners at the circle's extreme points on both axes.
    const double share = circle.diameter / std::max(section.width(), section.height());
    return 8 * std::clamp(static_cast<int>(std::ceil(12 * std::sqrt(share))), 2, 12);
}

Outline outlineOf(const Figure& figure, const Box& section, double tolerance) {
    // Four tolerances leave room for the test points, which lie two tolerances beside a piece. Of
    // the weight only the sign matters.
    Outline outline{figure.corners, extentOf(figure).grownBy(4 * tolerance), figure.weight < 0 ? -1 : 1};
    if (figure.isCircle()) {
        outline.corners.clear();
        for (int i = 0, count = cornerCount(figure, section); i < count; ++i)
            outline.corners.push_back(figure.corners.front() + direction(2 * pi * i / count) * figure.diameter / 2);
    }
    return outline;
}

/// The ends of an edge and the points between them at which other edges end or cross, in order.
Polygon cutPoints(Point from, Point to, std::span<const Outline> outlines, double tolerance) {
    Polygon cuts{from, to};
    const Box box = boundingBox(cuts);
    for (const Outline& outline : outlines) {
        for (std::size_t i = 0; i < outline.corners.size() && outline.reach.meets(box); ++i) {
            const Point a = outline.corners[i];
            const Point b = outline.corners[(i + 1) % outline.corners.size()];
            // Signed distances of both ends from the line through the edge. The division needs
            // from and to to differ, which boundaryPieces ensures.
            const double sideA = cross(to - from, a - from) / distance(from, to);
            const double sideB = cross(to - from, b - from) / distance(from, to);
            const bool crosses = std::min(sideA, sideB) < -tolerance && std::max(sideA, sideB) > tolerance;
            // With distances 3 and -1 the crossing lies three quarters of the way from a to b.
            // Without a crossing the corner a is tried; b gets its turn as the start of the next
            // edge.
            const Point meeting = crosses ? a + (b - a) * (sideA / (sideA - sideB)) : a;
            // The meeting point may lie on the line but beyond the ends of the edge.
            if (distanceToSegment(from, to, meeting) <= tolerance)
                cuts.push_back(meeting);
        }
    }
    // Equal or nearly equal cuts may remain; boundaryPieces drops them by their vertex numbers.
    std::ranges::sort(cuts, {}, [&](Point cut) { return dot(cut - from, to - from); });
    return cuts;
}

bool isMaterial(Point point, std::span<const Outline> outlines) {
    // Two overlapping figures and one hole add up to 1, so the point is still material.
    int sum = 0;
    for (const Outline& outline : outlines)
        if (outline.reach.contains(point) && encloses(outline.corners, point))
            sum += outline.sign;
    return sum > 0;
}

using Pieces = std::set<std::pair<std::size_t, std::size_t>>;

/// The boundary as pairs of vertex numbers.
Pieces boundaryPieces(std::span<const Outline> outlines, Vertices& vertices, double tolerance) {
    Pieces pieces;
    const auto consider = [&](std::size_t start, std::size_t end) {
        const Point along = vertices[end] - vertices[start];
        const Point middle = vertices[start] + along / 2;
        // For a piece along y this points towards z, so a piece with material there keeps its
        // direction and any other is turned round. Start and end must differ, or the length would
        // be zero.
        const Point aside = Point{-along.z, along.y} * (2 * tolerance / length(along));
        const bool inner = isMaterial(middle + aside, outlines);
        if (inner != isMaterial(middle - aside, outlines))
            pieces.insert(inner ? std::pair(start, end) : std::pair(end, start));
    };
    for (const Outline& outline : outlines) {
        for (std::size_t i = 0; i < outline.corners.size(); ++i) {
            const Point from = outline.corners[i];
            const Point to = outline.corners[(i + 1) % outline.corners.size()];
            if (from == to)
                continue;
            std::size_t start = vertices.numberOf(from);
            for (const Point cut : cutPoints(from, to, outlines, tolerance)) {
                const std::size_t end = vertices.numberOf(cut);
                if (end != start)
                    consider(start, end);
                start = end;
            }
        }
    }
    return pieces;
}

Boundary withLoopNumbers(const Pieces& pieces, const Vertices& vertices) {
    // All pieces are united before numbers are given, since a later piece can still join two
    // groups.
    Groups joined(vertices.count());
    for (const auto& [start, end] : pieces)
        joined.unite(start, end);

    Boundary boundary;
    std::map<std::size_t, int> loops;
    // A new leader gets the count of loops so far, a known one keeps its number. Edges come in the
    // order of vertex numbers, not round the loop.
    for (const auto& [start, end] : pieces)
        boundary.push_back(
            {vertices[start], vertices[end], loops.emplace(joined.leaderOf(start), loops.size()).first->second});
    return boundary;
}

} // namespace

Boundary boundaryOf(std::span<const Figure> figures) {
    const Box section = extentOfAll(figures);
    const double tolerance = toleranceFor(section);
    std::vector<Outline> outlines;
    for (const Figure& figure : figures)
        outlines.push_back(outlineOf(figure, section, tolerance));
    Vertices vertices(tolerance);
    const Pieces pieces = boundaryPieces(outlines, vertices, tolerance);
    return withLoopNumbers(pieces, vertices);
}

double perimeterOf(std::span<const Figure> figures, const Boundary& boundary) {
    double sum = 0;
    for (const Edge& edge : boundary)
        sum += edge.length();
    const Box section = extentOfAll(figures);
    for (const Figure& figure : figures) {
        if (figure.isCircle()) {
            const int count = cornerCount(figure, section);
            // Adds what the inscribed polygon lacks, about 0.00056 diameters at 96 corners. The
            // count matches the boundary only if the figures are those given to boundaryOf.
            sum += figure.diameter * (pi - count * std::sin(pi / count));
        }
    }
    return sum;
}

} // namespace vx::xsect
