// The exports of libXsect32.
#include "companions/xsect/xsect32.h"

#include "companions/xsect/torsion.h"

#include <new>
#include <optional>

namespace vx::xsect {
namespace {

using Figures = std::vector<Figure>;

/// The weight that a figure has in the pass of `selector`; 0 when it is not part of it.
double weightInPass(double weight, float selector) {
    if (selector == 0)
        return weight;
    const bool wanted = selector > 0 ? isUnitWeight(weight) : std::abs(weight) > 1 && !isUnitWeight(weight);
    return wanted ? std::copysign(1.0, weight) : 0;
}

/// Nothing when the set is malformed.
std::optional<Figures> selectedFigures(const polygonSet& set) {
    Figures figures;
    for (int i = 0, point = 0; i < set.nPolygons; ++i) {
        Figure figure{{}, set.diameter[i], weightInPass(set.weight[i], set.selector)};
        for (int k = 0; k < set.nPts[i]; ++k, ++point)
            figure.corners.push_back({set.y[point], set.z[point]});
        const bool complete = set.nPts[i] == 1 ? figure.diameter >= 0 : set.nPts[i] >= 3 && figure.diameter == 0;
        if (!complete || !std::isfinite(perimeterOf(figure) + set.weight[i]))
            return std::nullopt;
        if (figure.weight != 0 && perimeterOf(figure) > 0)
            figures.push_back(std::move(figure));
    }
    return figures;
}

/// The concrete twists as one body. Each steel part twists on its own, and its stiffness is added with its weight.
void addOutlineValues(const Figures& figures, bool steelOnly, xsectResult& result) {
    Figures concrete;
    double torsion = 0;
    double steelPerimeter = 0;
    for (const Figure& figure : figures) {
        if (!steelOnly && isUnitWeight(figure.weight)) {
            concrete.push_back(figure);
            continue;
        }
        steelPerimeter += perimeterOf(figure);
        torsion +=
            figure.weight * (figure.isCircle() ? pi * std::pow(figure.diameter, 4) / 32
                                               : torsionConstant(boundaryOf(std::vector{Figure{figure.corners}})));
    }
    const Boundary boundary = boundaryOf(concrete);
    result.it = static_cast<float>(torsion + torsionConstant(boundary));
    result.u = static_cast<float>(boundary.empty() ? steelPerimeter : perimeterOf(concrete, boundary));
}

int sectionValues(const Figures& figures, bool steelOnly, xsectResult& result) {
    const Point corner = figures.front().corners.front();
    const AreaMoments nearby = momentsOf(figures, corner);
    if (!(nearby.area > 0))
        return xsectNoArea;
    const Point centroid = corner + nearby.centroid();
    const AreaMoments central = momentsOf(figures, centroid);
    const double polar = central.yy + central.zz;
    if (std::max({polar, nearby.area * length(centroid), length(centroid)}) > std::numeric_limits<float>::max())
        return xsectOutOfRange;

    // The corners are single precision. Their rounding must not turn the axes of a symmetric section.
    const double noise = 2e-7 * (polar + length(centroid) * std::sqrt(std::abs(polar) * nearby.area));
    const auto significant = [noise](double value) { return std::abs(value) > noise ? value : 0.0; };
    const double product = significant(central.yz);
    const double difference = significant(central.zz - central.yy);
    const double radius = std::hypot((central.zz - central.yy) / 2, central.yz);
    if (!(static_cast<float>(polar / 2 - radius) > 0))
        return xsectNoArea;

    result.a = static_cast<float>(nearby.area);
    result.ys = static_cast<float>(centroid.y);
    result.zs = static_cast<float>(centroid.z);
    result.iy = static_cast<float>(central.zz);
    result.iz = static_cast<float>(central.yy);
    result.iyz = static_cast<float>(product);
    result.extra1 = static_cast<float>(nearby.area * centroid.z);
    result.extra2 = static_cast<float>(nearby.area * centroid.y);
    result.i1 = static_cast<float>(polar / 2 + radius);
    result.i2 = static_cast<float>(polar / 2 - radius);
    result.alpha = product != 0 ? toDegrees(std::atan2(-2 * product, difference)) / 2 : difference < 0 ? -90 : 0;
    addOutlineValues(figures, steelOnly, result);
    return 0;
}

/// Runs `work` on the selected figures, and turns what can go wrong into a code.
template <typename Work>
int withFigures(const polygonSet& set, const Work& work) {
    try {
        const std::optional<Figures> figures = selectedFigures(set);
        if (!figures)
            return xsectBadFigure;
        return figures->empty() ? xsectNoArea : work(*figures);
    } catch (const std::bad_alloc&) {
        return xsectNoMemory;
    }
}

} // namespace
} // namespace vx::xsect

using namespace vx;

int QuerWerte(const polygonSet* set, xsectResult* result) {
    return xsect::withFigures(
        *set, [&](const xsect::Figures& figures) { return xsect::sectionValues(figures, set->selector < 0, *result); });
}

int QuerWerteRadien(xsectResult* result) {
    if (!(result->a > 0))
        return xsectNoArea;
    result->ry = std::sqrt(result->iy / result->a);
    result->rz = std::sqrt(result->iz / result->a);
    result->r1 = std::sqrt(result->i1 / result->a);
    result->r2 = std::sqrt(result->i2 / result->a);
    return 0;
}

int QuerWerteTorsion(xsectResult* result) {
    if (!(result->a > 0))
        return xsectNoArea;
    result->ip = result->i3 = result->iy + result->iz;
    result->rp = result->r3 = std::sqrt(result->ip / result->a);
    return 0;
}

int QuerWerteMasse(double degrees, const polygonSet* set, float out[6]) {
    return xsect::withFigures(*set, [&](const xsect::Figures& figures) -> int {
        Box box;
        for (const xsect::Figure& figure : figures)
            if (figure.weight > 0)
                box.include(xsect::extentOf(figure, toRadians(degrees)));
        if (box.empty())
            return xsectNoArea;
        const std::initializer_list<double> extent{box.width(), box.height(), box.min.y,
                                                   box.max.y,   box.min.z,    box.max.z};
        std::ranges::transform(extent, out, [](double value) { return static_cast<float>(value); });
        return 0;
    });
}
