// Turns vertices into the segments of the two dimension chains.
#include "section/solid/dimension_chains.h"

#include "section/geometry/outline.h"

#include <algorithm>
#include <numeric>

namespace vx {
namespace {

/// The plot units that a number of two and a half characters takes.
constexpr double numberWidth = 6.35;

/// Plot units from the section to a chain, and from there to its overall dimension.
constexpr double chainSpacing = 10;

/// The distances between the distinct coordinates, from the smallest on, in plot units.
std::vector<double> segments(std::vector<double> coordinates, double scale) {
    std::ranges::sort(coordinates);
    std::vector<double> lengths;
    for (std::size_t i = 1; i < coordinates.size(); ++i) {
        const double gap = coordinates[i] - coordinates[i - 1];
        if (gap >= contactTolerance)
            lengths.push_back(gap * scale);
    }
    return dic_mass_collapse(std::move(lengths));
}

bool isCrowded(const std::vector<double>& lengths) {
    for (std::size_t i = 1; i < lengths.size(); ++i) {
        if (lengths[i - 1] < numberWidth && lengths[i] < numberWidth)
            return true;
        if (i > 1 && lengths[i - 2] + lengths[i - 1] + lengths[i] < 3 * numberWidth)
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

void dic_mass_draw(Plotter& plotter, std::span<const Point> vertices, LengthUnit unit) {
    const double scale = plotter.scale().x;
    const auto drawChain = [&](const std::vector<double>& lengths, PlotPoint start, double angle) {
        if (!lengths.empty())
            plotter.Mmasli({.lengths = lengths,
                            .start = start,
                            .angle = angle,
                            .factor = lengthFactor(unit) / scale,
                            .extension = -chainSpacing});
    };
    std::vector<double> across;
    std::vector<double> upwards;
    for (const Point vertex : vertices) {
        across.push_back(vertex.y);
        upwards.push_back(-vertex.z);
    }
    const Box box = boundingBox(vertices);
    const PlotPoint lowerLeft = plotter.Mwtran(box.min.y, -box.max.z);
    const PlotPoint lowerRight = plotter.Mwtran(box.max.y, -box.max.z);
    drawChain(segments(std::move(across), scale), {lowerLeft.x, lowerLeft.y - chainSpacing}, 0);
    drawChain(segments(std::move(upwards), scale), {lowerRight.x + chainSpacing, lowerRight.y}, pi / 2);
}

} // namespace vx
