// Finds the rows and columns of the grids again.
#include "programs/results/pictures/point_grid.h"

#include "base/small_numbers.h"
#include "section/geometry/plane.h"
#include "section/solid/part_outline.h"

namespace vx {
namespace {

using compute::PointState;

bool isGridPoint(PointState state) {
    return state == PointState::Inner || state == PointState::GreatestShear || state == PointState::Outside;
}

/// The holes and ducts that take material away from part `index`.
std::vector<Outline> voidsOf(const SolidSection& section, int index) {
    const SolidPart& own = section.parts.at(index);
    std::vector<Outline> voids;
    for (const SolidPart& part : section.parts) {
        if (own.material != Material::Concrete && &part != &own)
            continue;
        if (part.shape == SolidShape::Ring)
            voids.push_back(Typ_koor_outline(part, RingCircle::Inner));
        else if (part.material == Material::Hole)
            voids.push_back(Typ_koor_outline(part));
    }
    return voids;
}

/// One part's grid: the points from `first` up to `end`, column by column.
void addGrid(std::vector<GridSegment>& segments, const compute::StressResults& stresses, std::size_t first,
             std::size_t end, const std::vector<Outline>& voids, Point centroid) {
    const auto& points = stresses.points;
    std::vector<bool> onMaterial;
    for (std::size_t i = first; i < end; ++i) {
        const auto holdsPoint = [&](const Outline& outline) {
            return Lkpoin_pointInPolygon(outline, points[i].at + centroid) == PointPosition::Inside;
        };
        onMaterial.push_back(stresses.cases.front()[i].state != PointState::Outside &&
                             std::ranges::none_of(voids, holdsPoint));
    }
    std::size_t rows = 1;
    while (first + rows < end && std::abs(points[first + rows].at.y - points[first].at.y) < realTolerance)
        ++rows;

    const auto join = [&](std::size_t from, std::size_t to) {
        if (to < onMaterial.size() && onMaterial[from] && onMaterial[to])
            segments.push_back({first + from, first + to});
    };
    for (std::size_t i = 0; i < onMaterial.size(); ++i) {
        join(i, i + rows);
        if ((i + 1) % rows != 0)
            join(i, i + 1);
    }
}

} // namespace

std::vector<GridSegment> gridSegments(const compute::StressResults& stresses, const SolidSection& section,
                                      Point centroid) {
    const auto& points = stresses.points;
    std::vector<GridSegment> segments;
    for (std::size_t first = 0; first < points.size();) {
        const int part = points[first].part;
        std::size_t end = first;
        while (end < points.size() && points[end].part == part && isGridPoint(stresses.cases.front()[end].state))
            ++end;
        if (end > first)
            addGrid(segments, stresses, first, end, voidsOf(section, part), centroid);
        first = std::max(end, first + 1);
    }
    return segments;
}

} // namespace vx
