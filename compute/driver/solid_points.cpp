// Stress points, static moments and cut widths of a solid section.
#include "compute/driver/stress_points.h"
#include "kernel/plane_geometry.h"

#include <map>

namespace vx::compute {
namespace {

using kernel::tolerance;

PlacedPoint pointOn(const SolidFigure& figure, Point at, PointState state) {
    return {{.part = figure.part, .at = at}, state, std::max(figure.weight, 0.0)};
}

/// A ring's outer circle stands for the ring.
const SolidFigure& figureOfPart(const SolidFigures& figures, int part) {
    return *std::ranges::find(figures, part, &SolidFigure::part);
}

bool onOutline(const Polygon& corners, Point point) {
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (distanceToSegment(corners[i], corners[(i + 1) % corners.size()], point) < contactTolerance)
            return true;
    return false;
}

/// A point on an edge counts as inside.
bool pointInPolygon(const Polygon& corners, Point point) {
    return onOutline(corners, point) || encloses(corners, point);
}

/// Inside and not on the outline.
bool holdsWithin(const SolidFigure& figure, Point point) {
    if (figure.isCircle())
        return distance(figure.corners.front(), point) < figure.diameter / 2 - contactTolerance;
    return !onOutline(figure.corners, point) && encloses(figure.corners, point);
}

/// Whether `point` of `own` lies in a cavity, where its material is not: a hole or a ring's bore takes the concrete
/// of every part away, but a tendon in its duct keeps its steel, and a ring has nothing in its own bore. The edge of
/// a cavity is material. This is the one rule: the lists, the extremes and the pictures follow the points' states.
bool liesInCavity(const SolidFigures& figures, const SolidFigure& own, Point point) {
    return std::ranges::any_of(figures, [&](const SolidFigure& cavity) {
        return cavity.weight < 0 && &cavity != &own && (own.concrete || cavity.part == own.part) &&
               holdsWithin(cavity, point);
    });
}

/// A point or a cut of the user's, or a point on an outline, keeps its place in a cavity, but has no material there.
PlacedPoint placedPoint(const SolidFigures& figures, const SolidFigure& own, Point at, PointState state) {
    PlacedPoint point = pointOn(own, at, state);
    if (liesInCavity(figures, own, at))
        point.weight = 0;
    return point;
}

void addEdgePoints(PlacedPoints& points, const SolidFigures& figures, const SolidFigure& figure, Point from, Point to,
                   double spacing) {
    const int steps = spacingsIn(distance(from, to), spacing) + 1;
    for (int step = 0; step <= steps; ++step)
        addPoint(points, placedPoint(figures, figure, from + (to - from) * step / steps, PointState::Outline));
}

void addOutlinePoints(PlacedPoints& points, const SolidFigures& figures, const SolidFigure& figure, double spacing) {
    const Polygon& corners = figure.corners;
    if (corners.size() > 1) {
        for (std::size_t i = 1; i < corners.size(); ++i)
            addEdgePoints(points, figures, figure, corners[i - 1], corners[i], spacing);
        addEdgePoints(points, figures, figure, corners.front(), corners.back(), spacing);
    } else if (const double circumference = xsect::perimeterOf(figure); circumference <= spacing) {
        addPoint(points, placedPoint(figures, figure, corners.front(), PointState::Outline));
    } else {
        const int steps = spacingsIn(circumference, spacing) + 2;
        for (int step = 0; step <= steps; ++step) {
            const Point spoke = direction(pi / 2 - 2 * pi * step / steps) * figure.diameter / 2;
            addPoint(points, placedPoint(figures, figure, corners.front() + spoke, PointState::Outline));
        }
    }
}

/// The grid's lines between two limits. The outer ones lie just inside, so that a cut along them meets the part.
std::vector<double> gridLines(double low, double high, double spacing) {
    constexpr double inset = 1e-7;
    const int steps = spacingsIn(high - low, spacing) + 2;
    std::vector<double> lines{low + inset};
    for (int step = 1; step < steps; ++step)
        lines.push_back(low + (high - low) * step / steps);
    lines.push_back(high - inset);
    return lines;
}

/// A grid point off the part's material, outside it or in a cavity, stays in the grid's order without stresses.
void addGridPoints(PlacedPoints& points, const SolidFigures& figures, const SolidFigure& figure, double spacing) {
    const Box box = xsect::extentOf(figure);
    const std::vector<double> rows = gridLines(box.min.z, box.max.z, spacing);
    for (const double y : gridLines(box.min.y, box.max.y, spacing)) {
        for (const double z : rows) {
            const bool inside = figure.isCircle() ? distance(figure.corners.front(), {y, z}) <= figure.diameter / 2
                                                  : pointInPolygon(figure.corners, {y, z});
            const bool onMaterial = inside && !liesInCavity(figures, figure, {y, z});
            addPoint(points, pointOn(figure, {y, z}, onMaterial ? PointState::Inner : PointState::Outside));
        }
    }
}

kernel::ClippedArea clipCircle(Point centre, double radius, const kernel::HalfPlane& side) {
    const double depth = dot(side.origin - centre, side.normal); // of the centre behind the line
    const double share = std::clamp(depth / radius, -1.0, 1.0);
    const double halfChord = radius * std::sqrt(1 - share * share);
    const double area = radius * (radius * std::acos(-share) + share * halfChord);
    return {area, area * depth + 2 * std::pow(halfChord, 3) / 3, 2 * halfChord};
}

/// The straight cuts across the section at right angles to one axis. A grid asks for each of them many times.
class Cuts {
public:
    struct Cut {
        double staticMoment = 0; ///< minus that of what lies before the cut, about the centroid
        double width = 0;
    };

    Cuts(const SolidFigures& figures, Point centroid, Point axis)
        : figures_(figures), centroid_(centroid), axis_(axis) {}

    const Cut& through(Point point) {
        const double place = dot(point, axis_);
        const auto known = cuts_.find(place);
        return known != cuts_.end() ? known->second : cuts_[place] = measure({axis_ * place, axis_});
    }

private:
    Cut measure(const kernel::HalfPlane& side) const {
        Cut cut;
        for (const SolidFigure& figure : figures_) {
            const kernel::ClippedArea before = figure.isCircle()
                                                   ? clipCircle(figure.corners.front(), figure.diameter / 2, side)
                                                   : kernel::clipPolygon(figure.corners, side);
            cut.staticMoment += figure.weight * (before.moment + before.area * dot(centroid_ - side.origin, axis_));
            cut.width += figure.widthWeight * before.cutWidth;
        }
        return cut;
    }

    const SolidFigures& figures_;
    Point centroid_;
    Point axis_;
    std::map<double, Cut> cuts_;
};

/// Also moves the points to the centroid.
void staticMomentsAtPoints(PlacedPoints& points, const SolidFigures& figures, Point centroid) {
    Cuts acrossZ(figures, centroid, {0, 1});
    Cuts acrossY(figures, centroid, {1, 0});
    for (PlacedPoint& point : points) {
        if (point.state == PointState::Inner || point.state == PointState::Cut) {
            // Rounded as the corners are, a user's cut along an edge is level with it, whichever way it was rounded.
            const Point at = point.state == PointState::Cut
                                 ? Point{static_cast<float>(point.at.y), static_cast<float>(point.at.z)}
                                 : point.at;
            point.Sy = acrossZ.through(at).staticMoment;
            point.Sz = acrossY.through(at).staticMoment;
            if (std::abs(point.width1) < tolerance)
                point.width1 = acrossZ.through(at).width;
            if (std::abs(point.width2) < tolerance)
                point.width2 = acrossY.through(at).width;
        }
        point.at -= centroid;
    }
}

} // namespace

PlacedPoints solidStressPoints(const sectionJob& job, const xsectResult& ideal) {
    PlacedPoints points;
    const SolidFigures& figures = job.solid;
    for (const evalPoint& user : job.points)
        addPoint(points, placedPoint(figures, figureOfPart(figures, user.number), user.at, PointState::User));
    for (const cutLine& cut : job.cutLines) {
        if (cut.kind == cutLine::Kind::Cut) {
            PlacedPoint& point =
                addPoint(points, placedPoint(figures, figureOfPart(figures, cut.number), cut.at, PointState::Cut));
            point.width1 = cut.b1;
            point.width2 = cut.b2;
        }
    }
    for (const SolidFigure& figure : figures)
        if (figure.weight >= tolerance)
            addOutlinePoints(points, figures, figure, job.pointSpacing);
    for (const SolidFigure& figure : figures)
        if (figure.weight >= 0)
            addGridPoints(points, figures, figure, job.pointSpacing);
    staticMomentsAtPoints(points, figures, {ideal.ys, ideal.zs});
    return points;
}

} // namespace vx::compute
