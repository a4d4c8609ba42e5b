// Finds the rows and columns of the grids again.
#include "programs/results/pictures/point_grid.h"

#include "base/small_numbers.h"

namespace vx {
namespace {

using compute::PointState;

bool isGridPoint(PointState state) {
    return state == PointState::Inner || state == PointState::GreatestShear || state == PointState::Outside;
}

/// One part's grid: the stress points `run`, column by column.
void addGrid(std::vector<GridSegment>& segments, const compute::StressResults& stresses,
             const std::vector<std::size_t>& run) {
    const auto& points = stresses.points;
    const auto onMaterial = [&](std::size_t k) { return stresses.cases.front()[run[k]].state != PointState::Outside; };
    std::size_t rows = 1;
    while (rows < run.size() && std::abs(points[run[rows]].at.y - points[run.front()].at.y) < realTolerance)
        ++rows;

    const auto join = [&](std::size_t from, std::size_t to) {
        if (to < run.size() && onMaterial(from) && onMaterial(to))
            segments.push_back({run[from], run[to]});
    };
    for (std::size_t k = 0; k < run.size(); ++k) {
        join(k, k + rows);
        if ((k + 1) % rows != 0)
            join(k, k + 1);
    }
}

} // namespace

std::vector<GridSegment> gridSegments(const compute::StressResults& stresses) {
    const auto& points = stresses.points;
    std::vector<GridSegment> segments;
    // A part's grid points follow each other; other points between them are not on the grid.
    std::vector<std::size_t> run;
    const auto addRun = [&] {
        if (!run.empty())
            addGrid(segments, stresses, run);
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
