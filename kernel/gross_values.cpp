// The values that follow from summing the elements and from the outline.
#include "kernel/faults.h"
#include "kernel/parts.h"
#include "kernel/stages.h"

#include <algorithm>
#include <iterator>

namespace vx::kernel {
namespace {

/// The shear areas of `element` along the axes that are turned by `degrees`.
Point shearAreas(const Element& element, double degrees) {
    const auto [c, s] = unitVector(element.angle - degrees);
    return {c * c * element.Ay + s * s * element.Az, s * s * element.Ay + c * c * element.Az};
}

void areasAndCentroid(const SectionInput& input, std::span<const Element> elements, thinSectionValues& values) {
    Point moment;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Element& element = elements[i];
        moment += element.centroid * element.A;
        values.Ax += element.A;
        if (i < 2 * input.parts.size())
            values.partialArea += element.A;
        const Point shear = shearAreas(element, 0);
        values.Ay += shear.y;
        values.Az += shear.z;
    }
    require(values.Ax > 0, Fault::NoArea);
    for (double* shearArea : {&values.Ay, &values.Az}) {
        if (*shearArea <= 0) {
            require(input.parts.front().family() == ProfileFamily::Plate, Fault::NoShearArea);
            *shearArea = values.Ax;
        }
    }
    const Point centroid = withoutNoise(moment / values.Ax);
    values.sy = centroid.y;
    values.sz = centroid.z;
}

void secondMoments(std::span<const Element> elements, thinSectionValues& values) {
    for (const Element& e : elements) {
        const auto [c, s] = unitVector(e.angle);
        const auto [y, z] = e.centroid - Point{values.sy, values.sz};
        values.Iy += e.A * z * z + c * c * e.Iy + s * s * e.Iz + 2 * c * s * e.Iyz;
        values.Iz += e.A * y * y + s * s * e.Iy + c * c * e.Iz - 2 * c * s * e.Iyz;
        values.Iyz += e.A * y * z + (c * c - s * s) * e.Iyz + c * s * (e.Iz - e.Iy);
    }
    require(values.Iy > 0 && values.Iz > 0, Fault::NoSecondMoment);
}

void principalAxes(std::span<const Element> elements, thinSectionValues& values) {
    // Noise must not choose the axes of a symmetric section. A product moment of +0 gives a wide one -90 degrees.
    const double mean = (values.Iy + values.Iz) / 2;
    const auto significant = [mean](double moment) { return std::abs(moment) > relativeNoise * mean ? moment : 0.0; };
    values.Iyz = significant(values.Iyz);
    const double difference = significant(values.Iy - values.Iz);
    const double radius = std::hypot(values.Iyz, difference / 2);
    values.I1 = mean + radius;
    values.I2 = mean - radius;
    require(values.I2 > 0, Fault::NoSecondMoment);
    values.Alpha = radius == 0 ? 0 : std::atan2(-2 * values.Iyz, difference) / 2;
    for (const Element& element : elements) {
        const Point shear = shearAreas(element, toDegrees(values.Alpha));
        values.A1 += shear.y;
        values.A2 += shear.z;
    }
}

void radiiOfGyration(thinSectionValues& values) {
    values.iy = std::sqrt(values.Iy / values.Ax);
    values.iz = std::sqrt(values.Iz / values.Ax);
    values.ip = std::hypot(values.iy, values.iz);
    values.i1 = std::sqrt(values.I1 / values.Ax);
    values.i2 = std::sqrt(values.I2 / values.Ax);
}

/// The box around `nodes` in the axes through `origin` that are turned by `degrees`.
Box extent(std::span<const OutlineNode> nodes, Point origin, double degrees) {
    const OwnAxes axes({}, -degrees);
    Box box;
    for (const OutlineNode& node : nodes) {
        const Point centre = axes.turned(node.centre - origin);
        const Point a = axes.turned(node.semiAxes[0]);
        const Point b = axes.turned(node.semiAxes[1]);
        const Point reach{length({a.y, b.y}), length({a.z, b.z})};
        box.include(Box{centre - reach, centre + reach});
    }
    return box;
}

/// The largest |y| and |z| within `box`; minus infinity when it is empty.
Point farthest(const Box& box) {
    return {std::max(-box.min.y, box.max.y), std::max(-box.min.z, box.max.z)};
}

/// The nodes of the parts and of their holes that lie on the steel. A notch takes the corners of the end that it
/// reaches, and a hole's own corners are steel where the steel goes on beyond them.
std::vector<OutlineNode> nodesOnSteel(const SectionInput& input, const Model& parts, const Model& holes) {
    std::vector<OutlineNode> onSteel;
    for (const std::vector<OutlineNode>* nodes : {&parts.nodes, &holes.nodes})
        std::ranges::copy_if(*nodes, std::back_inserter(onSteel), [&input](const OutlineNode& node) {
            return !liesInCutout(input.parts[node.part], node.centre);
        });
    return onSteel;
}

void extremeFibres(const SectionInput& input, const Model& parts, const Model& holes, thinSectionValues& values) {
    const Point centroid{values.sy, values.sz};
    const Point overhang = farthest(extent(holes.nodes, centroid, 0)) - farthest(extent(parts.nodes, centroid, 0));
    require(overhang.y <= tolerance, Fault::CutoutOutsideY);
    require(overhang.z <= tolerance, Fault::CutoutOutsideZ);

    const std::vector<OutlineNode> steel = nodesOnSteel(input, parts, holes);
    const Box outline = extent(steel, centroid, 0);
    values.Ymin = outline.min.y;
    values.Ymax = outline.max.y;
    values.Zmin = outline.min.z;
    values.Zmax = outline.max.z;
    values.Wy = values.Iy / farthest(outline).z;
    values.Wz = values.Iz / farthest(outline).y;

    const Box principal = extent(steel, centroid, toDegrees(values.Alpha));
    values.min1 = principal.min.y;
    values.max1 = principal.max.y;
    values.min2 = principal.min.z;
    values.max2 = principal.max.z;
    values.W1 = values.I1 / farthest(principal).z;
    values.W2 = values.I2 / farthest(principal).y;
}

} // namespace

void grossValues(const SectionInput& input, const Model& parts, const Model& holes, thinSectionValues& values) {
    std::vector<Element> elements = parts.elements;
    elements.insert(elements.end(), holes.elements.begin(), holes.elements.end());
    areasAndCentroid(input, elements, values);
    secondMoments(elements, values);
    principalAxes(elements, values);
    radiiOfGyration(values);
    extremeFibres(input, parts, holes, values);
}

} // namespace vx::kernel
