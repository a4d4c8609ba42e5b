// Turns vertices into the segments of the two dimension chains.
#include "section/solid/dimension_chains.h"

#include "section/geometry/outline.h"

#include <algorithm>
#include <numeric>

namespace vx {
namespace {

/// The plot units that a number of two and a half characters takes.
constexpr double numberWidth = 6.35;

/// The distances between the distinct coordinates, from the smallest on, in plot units.
std::vector<double> segments(std::vector<double> coordinates, double scale) {
    std::ranges::sort(coordinates);
    std::vector<double> lengths;
    for (std::size_t i = 1; i < coordinates.size(); ++i) {
        const double gap = coordinates[i] - coordinates[i - 1];
        if (gap >= contactTolerance)
            lengths.push_back(gap * scale);
    }
    return lengths;
}

/// Two short neighbours, or three that together are short, leave no room for their numbers.
bool isCrowded(const std::vector<double>& lengths) {
    for (std::size_t i = 1; i < lengths.size(); ++i) {
        if (lengths[i - 1] < numberWidth && lengths[i] < numberWidth)
            return true;
    }
    for (std::size_t i = 2; i < lengths.size(); ++i) {
        if (lengths[i - 2] + lengths[i - 1] + lengths[i] < 3 * numberWidth)
            return true;
    }
    return false;
}

} // namespace

std::vector<double> dic_mass_collapse(std::vector<double> lengths) {
    if (isCrowded(lengths))
        return {std::accumulate(lengths.begin(), lengths.end(), 0.0)};
    return lengths;
}

void dic_mass_draw(Plotter& plotter, std::span<const Point> vertices, LengthUnit unit, Box covered) {
    const double scale = plotter.scale().x;
    const double factor = lengthFactor(unit) / scale;
    const auto drawChain = [&](const std::vector<double>& coordinates, PlotPoint start, double angle) {
        const std::vector<double> lengths = dic_mass_collapse(segments(coordinates, scale));
        if (!lengths.empty())
            plotter.Mmasli(
                {.lengths = lengths, .start = start, .angle = angle, .factor = factor, .extension = -chainSpacing});
    };
    std::vector<double> across;
    std::vector<double> upwards;
    for (const Point vertex : vertices) {
        across.push_back(vertex.y);
        upwards.push_back(-vertex.z);
    }
    const Box box = boundingBox(vertices);
    covered.include(box);
    const PlotPoint lowerLeft = plotter.Mwtran(box.min.y, -covered.max.z);
    const PlotPoint lowerRight = plotter.Mwtran(covered.max.y, -box.max.z);
    drawChain(across, {lowerLeft.x, lowerLeft.y - chainSpacing}, 0);
    drawChain(upwards, {lowerRight.x + chainSpacing, lowerRight.y}, pi / 2);
}

} // namespace vx
