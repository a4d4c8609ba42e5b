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

/// One part's grid: the stress points `run`, column by column.
void addGrid(std::vector<GridSegment>& segments, const compute::StressResults& stresses,
             const std::vector<std::size_t>& run, const std::vector<Outline>& voids, Point centroid) {
    const auto& points = stresses.points;
    std::vector<bool> onMaterial;
    for (const std::size_t i : run) {
        const auto holdsPoint = [&](const Outline& outline) {
            return Lkpoin_pointInPolygon(outline, points[i].at + centroid) == PointPosition::Inside;
        };
        onMaterial.push_back(stresses.cases.front()[i].state != PointState::Outside &&
                             std::ranges::none_of(voids, holdsPoint));
    }
    std::size_t rows = 1;
    while (rows < run.size() && std::abs(points[run[rows]].at.y - points[run.front()].at.y) < realTolerance)
        ++rows;

    const auto join = [&](std::size_t from, std::size_t to) {
        if (to < run.size() && onMaterial[from] && onMaterial[to])
            segments.push_back({run[from], run[to]});
    };
    for (std::size_t k = 0; k < run.size(); ++k) {
        join(k, k + rows);
        if ((k + 1) % rows != 0)
            join(k, k + 1);
    }
}

} // namespace

std::vector<GridSegment> gridSegments(const compute::StressResults& stresses, const SolidSection& section,
                                      Point centroid) {
    const auto& points = stresses.points;
    std::vector<GridSegment> segments;
    // A part's grid points follow each other; other points between them are not on the grid.
    std::vector<std::size_t> run;
    const auto addRun = [&] {
        if (!run.empty())
            addGrid(segments, stresses, run, voidsOf(section, points[run.front()].part), centroid);
        run.clear();
    };
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!isGridPoint(stresses.cases.front()[i].state))
            continue;
        if (!run.empty() && points[i].part != points[run.front()].part)
            addRun();
        run.push_back(i);
    }
    addRun();
    return segments;
}

} // namespace vx
