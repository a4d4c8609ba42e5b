// Stress points and static moments of a thin-walled section.
#include "compute/driver/stress_points.h"
#include "compute/results/results_file.h"
#include "compute/shapes/profile_contour.h"
#include "kernel/parts.h"
#include "kernel/plane_geometry.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <span>

namespace vx::compute {
namespace {

using kernel::tolerance;

/// How far `point` lies outside the plate's rectangle, which is widened by a fifth; 0 on the plate.
double distanceFromPlate(Point point, const resultPlate& plate) {
    const Point foot = kernel::perpendicularFoot(startOf(plate), endOf(plate), point);
    return std::hypot(distanceToSegment(startOf(plate), endOf(plate), foot),
                      std::max(distance(foot, point) - 0.6 * plate.thickness, 0.0));
}

bool pointOnPlate(Point point, const resultPlate& plate) {
    constexpr double inputRounding = 1e-6;
    return distanceFromPlate(point, plate) <= inputRounding;
}

/// Whether `point` (in input coordinates) lies within the outline of a part, holes aside.
bool liesWithinOutline(const thinPartValues& v, Point point) {
    const Placement placement{{v.y, v.z}, toRadians(v.angle)};
    if (v.type == 0)
        return liesOnPlate(v.b, v.t, placement, point);
    const auto kind = static_cast<ShapeKind>(std::abs(v.type));
    return liesOnProfile(
        profileDims(kind, {v.ys, v.zs, v.b, v.h, v.s, v.t, v.r1, v.r2, v.r3, v.flangeSlope, v.webSlope}), placement,
        point);
}

/// Whether `point` (in input coordinates) lies in one of the part's holes. A hole's end is steel where the part goes on
/// beyond it, and no steel where the hole reaches the part's free end.
bool liesInCutout(const thinSectionPart& part, Point point) {
    return kernel::liesInCutout(kernel::toPart(part), point);
}

/// Whether `point` (in input coordinates) lies on the steel of a part, as its drawing shows it: a hole takes the steel
/// away across the whole wall, up to its ends, and a notch up to the part's end as well.
bool liesOnMaterial(const thinSectionInput& input, Point point) {
    return std::ranges::any_of(std::span(input.parts, input.nParts), [point](const thinSectionPart& part) {
        return liesWithinOutline(part.values, point) && !liesInCutout(part, point);
    });
}

/// Whether `point` (in input coordinates) lies in a part's hole, and on no other part's steel.
bool liesInHole(const thinSectionInput& input, Point point) {
    return std::ranges::any_of(std::span(input.parts, input.nParts),
                               [point](const thinSectionPart& part) { return liesInCutout(part, point); }) &&
           !liesOnMaterial(input, point);
}

/// The ends of the holes that lie on the steel, where the steel beside a hole ends. In input coordinates.
std::vector<kernel::CutoutEnd> holeEndsOnSteel(const thinSectionInput& input) {
    std::vector<kernel::CutoutEnd> ends;
    for (const thinSectionPart& part : std::span(input.parts, input.nParts))
        std::ranges::copy_if(kernel::cutoutEnds(kernel::toPart(part)), std::back_inserter(ends),
                             [&input](const kernel::CutoutEnd& end) { return liesOnMaterial(input, end.at); });
    return ends;
}

/// The plates that hold `point`, which lies on the steel. The plates leave out bits of a profile, such as its fillets
/// and the wedges between a tube's chords; a point there belongs to the nearest one.
std::vector<int> platesAt(Point point, const std::vector<resultPlate>& plates) {
    std::vector<int> holding;
    std::vector<int> nearest;
    double least = std::numeric_limits<double>::infinity();
    for (int i = 0; i < std::ssize(plates); ++i) {
        if (!hasMaterial(plates[i]))
            continue;
        if (pointOnPlate(point, plates[i]))
            holding.push_back(i);
        if (const double gap = distanceFromPlate(point, plates[i]); gap < least) {
            least = gap;
            nearest = {i};
        }
    }
    return holding.empty() ? nearest : holding;
}

/// Where stations lie along a plate, as shares of the way from its end 0 to its end 1.
using Stations = std::vector<double>;

/// `spacing` apart at most, both ends included.
Stations evenStations(const resultPlate& plate, double spacing) {
    const int steps = spacingsIn(plate.width, spacing) + 1;
    Stations stations;
    for (int step = 0; step <= steps; ++step)
        stations.push_back(static_cast<double>(step) / steps);
    return stations;
}

/// Adds a station where a hole that runs along the plate ends on its steel, unless one is there already.
void addHoleEnds(Stations& stations, const resultPlate& plate, std::span<const kernel::CutoutEnd> ends) {
    const Point along = endOf(plate) - startOf(plate);
    const double runsAlong = std::sqrt(0.5); // within 45 degrees
    for (const kernel::CutoutEnd& end : ends) {
        if (std::abs(dot(end.outwards, along)) < runsAlong * plate.width || !pointOnPlate(end.at, plate))
            continue;
        const double share = dot(end.at - startOf(plate), along) / dot(along, along);
        if (std::ranges::none_of(
                stations, [&](double station) { return std::abs(station - share) * plate.width <= contactTolerance; }))
            stations.push_back(share);
    }
    std::ranges::sort(stations);
}

/// Triples across the wall at its stations. A hole takes the whole wall, so the centre line decides for the triple:
/// one inside a hole keeps its place in the plate's order, but gets no stress. Where a hole lies between two stations
/// on the steel, a station at its middle marks it, so that the steel on either side ends at the hole. `origin` turns
/// the plate's coordinates into those of the input; `holeEnds` are in the plate's.
void addPlatePoints(PlacedPoints& points, const thinSectionInput& input, Point origin, const resultPlate& plate,
                    int index, double spacing, std::span<const kernel::CutoutEnd> holeEnds) {
    Stations stations = evenStations(plate, spacing);
    addHoleEnds(stations, plate, holeEnds);
    const auto at = [&plate](double share) { return startOf(plate) + (endOf(plate) - startOf(plate)) * share; };
    const auto inHole = [&](double share) { return liesInHole(input, at(share) + origin); };
    const Point toFace = kernel::normalOf(kernel::unitVector(plate.angle)) * plate.thickness / 2;
    const auto addStation = [&](double share, PointState state) {
        const Point station = at(share);
        for (const Point point : {station + toFace, station, station - toFace})
            addPoint(points, {{.part = plate.part, .plate = index, .at = point, .width1 = plate.thickness}, state});
    };
    std::vector<bool> onSteel;
    for (const double share : stations)
        onSteel.push_back(!inHole(share));
    for (std::size_t i = 0; i < stations.size(); ++i) {
        if (i > 0 && onSteel[i - 1] && onSteel[i] && inHole((stations[i - 1] + stations[i]) / 2))
            addStation((stations[i - 1] + stations[i]) / 2, PointState::Outside);
        addStation(stations[i], onSteel[i] ? PointState::Inner : PointState::Outside);
    }
}

/// Carries the plate's values on from its end 0 to the point. `centroid` is in the plate's coordinates.
void staticMomentsAtPoint(stressPoint& point, const resultPlate& plate, Point centroid) {
    const Point foot = nearestOnSegment(startOf(plate), endOf(plate), point.at);
    const double run = distance(startOf(plate), foot);
    const double strip = (plate.direction == 0 ? 1 : -1) * plate.thickness * run;
    const Point middle = (startOf(plate) + foot) / 2 - centroid;
    point.omega = plate.omega0 + (plate.omega1 - plate.omega0) * run / plate.width;
    point.Sy = plate.sy0 + strip * middle.z;
    point.Sz = plate.sz0 + strip * middle.y;
    point.Somega = plate.somega0 + strip * (plate.omega0 + point.omega) / 2;
}

void staticMomentsAtPoints(PlacedPoints& points, const kernel::SectionResult& section) {
    if (lacksShearFlow(section))
        return;
    const bool isSinglePlate = std::ranges::count_if(section.plates, hasMaterial) == 1;
    for (PlacedPoint& point : points) {
        const resultPlate& plate = section.plates[point.plate];
        staticMomentsAtPoint(point, plate, isSinglePlate ? (startOf(plate) + endOf(plate)) / 2 : Point{});
    }
}

} // namespace

PlacedPoints thinStressPoints(const sectionJob& job, const kernel::SectionResult& section) {
    const Point origin{section.sycl, section.szcl};
    PlacedPoints points;
    // A plate's rectangle reaches beyond the steel's faces and over the air under a root fillet's arc, so the steel
    // as drawn decides first: a point beside it gets no stress.
    const auto platesHolding = [&](Point at) {
        return liesOnMaterial(*job.thin, at) ? platesAt(at - origin, section.plates) : std::vector<int>{};
    };
    for (const evalPoint& user : job.points)
        for (const int plate : platesHolding(user.at))
            addPoint(points, {{user.number, plate, user.at - origin}, PointState::User});
    for (const cutLine& cut : job.cutLines)
        if (cut.kind == cutLine::Kind::Cut)
            for (const int plate : platesHolding(cut.at))
                addPoint(points, {{cut.number, plate, cut.at - origin}, PointState::Cut}).width1 =
                    cut.b1 > tolerance ? cut.b1 : section.plates[plate].thickness;
    std::vector<kernel::CutoutEnd> holeEnds = holeEndsOnSteel(*job.thin);
    for (kernel::CutoutEnd& end : holeEnds)
        end.at -= origin;
    for (int i = 0; i < std::ssize(section.plates); ++i)
        if (hasMaterial(section.plates[i]))
            addPlatePoints(points, *job.thin, origin, section.plates[i], i, job.pointSpacing, holeEnds);
    staticMomentsAtPoints(points, section);
    return points;
}

} // namespace vx::compute
