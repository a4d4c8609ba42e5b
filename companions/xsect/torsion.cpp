// Prandtl's stress function φ obeys ∇²φ = -2 in the material and is constant on each loop of the boundary. That is the
// potential of a charge 2 spread over the material, with each loop a conductor that carries -2 times the signed area it
// encloses, and the torsion constant is that field's energy ∫|∇φ|². The unknowns are a constant charge density on each
// element and the potential of each loop. The conditions hold in the mean over each element, which makes the energy's
// error one of second order, and thin walls suffer no cancellation as they do with the warping function.
#include "companions/xsect/torsion.h"

#include "companions/xsect/mesh.h"

#include <Eigen/LU>

#include <array>

namespace vx::xsect {
namespace {

// The dense solve grows with the cube of this; it takes about 50 ms here.
constexpr std::size_t maxElements = 520;

struct GaussPoint {
    double place;
    double weight;
};

constexpr std::array<GaussPoint, 3> gaussRule{
    {{0.1127016653792583, 5.0 / 18}, {0.5, 8.0 / 18}, {0.8872983346207417, 5.0 / 18}}};

struct Element {
    Point from;
    Point tangent;
    double length = 0;
    int loop = 0;

    /// The distance of the element's line from `point`, positive when the point is on the material's side.
    double lever(Point point) const { return cross(tangent, point - from); }

    /// The potential at `point` of a unit density on the element: -1/2π ∫ ln r ds.
    double potential(Point point) const {
        const double d = lever(point);
        const double a = dot(from - point, tangent);
        const double b = a + length;
        const auto xLogR = [d](double x) { return x == 0 ? 0 : x * std::log(x * x + d * d) / 2; };
        return (length + xLogR(a) - xLogR(b) - d * std::atan2(d * length, d * d + a * b)) / (2 * pi);
    }
};

/// The elements, measured from `middle` in units of `size`.
std::vector<Element> elementsOf(const Boundary& mesh, Point middle, double size) {
    std::vector<Element> elements;
    for (const Edge& edge : mesh)
        elements.push_back(
            {(edge.from - middle) / size, (edge.to - edge.from) / edge.length(), edge.length() / size, edge.loop});
    return elements;
}

double fieldEnergy(const std::vector<Element>& elements) {
    const Eigen::Index count = std::ssize(elements);
    const Eigen::Index loops = std::ranges::max(elements, {}, &Element::loop).loop + 1;
    Eigen::MatrixXd system = Eigen::MatrixXd::Zero(count + loops, count + loops);
    Eigen::VectorXd known = Eigen::VectorXd::Zero(count + loops);
    Eigen::VectorXd bodyPotential = Eigen::VectorXd::Zero(count); // of a unit charge on the material; mean per element

    for (Eigen::Index j = 0; j < count; ++j) {
        const Element& source = elements[j];
        for (Eigen::Index i = 0; i < count; ++i) {
            for (const GaussPoint& gauss : gaussRule) {
                const Point point = elements[i].from + elements[i].tangent * (gauss.place * elements[i].length);
                const double potential = source.potential(point);
                system(i, j) += gauss.weight * potential;
                bodyPotential(i) += gauss.weight * source.lever(point) / 2 * (potential + source.length / (4 * pi));
            }
        }
        system(j, count + source.loop) = -1;
        system(count + source.loop, j) = source.length;
        known(count + source.loop) -= source.lever({}) * source.length;
    }
    known.head(count) = -2 * bodyPotential;
    const Eigen::VectorXd solution = system.partialPivLu().solve(known);

    // The material's own energy follows from how it changes with the scale: 2∮V (x·n) ds + A²/2π.
    const double area = -known.tail(loops).sum() / 2;
    double energy = area * area / (2 * pi) + known.tail(loops).dot(solution.tail(loops));
    for (Eigen::Index j = 0; j < count; ++j)
        energy += 2 * (elements[j].lever({}) + solution(j)) * bodyPotential(j) * elements[j].length;
    return energy;
}

} // namespace

double torsionConstant(const Boundary& boundary) {
    const Boundary mesh = meshOf(boundary, maxElements);
    if (mesh.empty())
        return 0;
    Box box;
    for (const Edge& edge : mesh)
        box.include(edge.from);
    const double size = distance(box.min, box.max);
    const double constant = fieldEnergy(elementsOf(mesh, box.centre(), size)) * std::pow(size, 4);
    return std::isfinite(constant) && constant > 0 ? constant : 0;
}

} // namespace vx::xsect
