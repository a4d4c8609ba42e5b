// Turns vertices into the segments of the two dimension chains.
#include "section/solid/dimension_chains.h"

#include "section/geometry/outline.h"

#include <algorithm>
#include <numeric>

namespace vx {
namespace {

/// The plot units that a number of two and a half characters takes.
constexpr double numberWidth = 6.35;
/// The least space between two numbers: that of one character, since on the screen the digits fill their cells.
constexpr double numberGap = 2.54;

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

/// Numbers stand in the middle of their segments; two that run together would read as one.
bool numbersCollide(double first, double second, double factor, int decimals) {
    const auto width = [&](double length) { return dimensionTextWidth(length * factor, decimals); };
    return (width(first) + width(second)) / 2 + numberGap > (first + second) / 2;
}

bool isCrowded(const std::vector<double>& lengths, double factor, int decimals) {
    for (std::size_t i = 1; i < lengths.size(); ++i) {
        if (lengths[i - 1] < numberWidth && lengths[i] < numberWidth)
            return true;
        if (i > 1 && lengths[i - 2] + lengths[i - 1] + lengths[i] < 3 * numberWidth)
            return true;
        if (numbersCollide(lengths[i - 1], lengths[i], factor, decimals))
            return true;
    }
    return false;
}

} // namespace

std::vector<double> dic_mass_collapse(std::vector<double> lengths, double factor, int decimals) {
    if (isCrowded(lengths, factor, decimals))
        return {std::accumulate(lengths.begin(), lengths.end(), 0.0)};
    return lengths;
}

void dic_mass_draw(Plotter& plotter, std::span<const Point> vertices, LengthUnit unit, Box covered) {
    const double scale = plotter.scale().x;
    const double factor = lengthFactor(unit) / scale;
    const int decimals = lengthFieldDecimals(unit);
    const auto drawChain = [&](const std::vector<double>& coordinates, PlotPoint start, double angle) {
        const std::vector<double> lengths = dic_mass_collapse(segments(coordinates, scale), factor, decimals);
        if (!lengths.empty())
            plotter.Mmasli({.lengths = lengths,
                            .start = start,
                            .angle = angle,
                            .factor = factor,
                            .decimals = decimals,
                            .extension = -chainSpacing});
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
