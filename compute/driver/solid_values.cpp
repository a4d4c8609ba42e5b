// The three passes through the solid library.
#include "compute/driver/solid_values.h"

#include "compute/driver/failures.h"

#include <tuple>

namespace vx::compute {
namespace {

// The numbers themselves go to the library as floats through `select`, so they cannot be
// renumbered freely.
enum class Pass { Concrete = 1, Steel = -1, Ideal = 0 };

/// The arrays behind a `polygonSet`.
class PolygonArrays {
public:
    // Lays the corners of all figures end to end; `nPts_` tells how many belong to each. A ring
    // followed by a rectangle gives the counts 1, 1, 4 and six entries each in `y_` and `z_`.
    explicit PolygonArrays(const SolidFigures& figures) {
        for (const SolidFigure& figure : figures) {
            nPts_.push_back(static_cast<std::int32_t>(figure.corners.size()));
            weight_.push_back(static_cast<float>(figure.weight));
            diameter_.push_back(static_cast<float>(figure.diameter));
            for (const Point corner : figure.corners) {
                y_.push_back(static_cast<float>(corner.y));
                z_.push_back(static_cast<float>(corner.z));
            }
        }
    }

    // The set only points into the vectors, so it must not outlive this object.
    polygonSet select(Pass pass) const {
        return {static_cast<std::int32_t>(nPts_.size()),
                nPts_.data(),
                weight_.data(),
                diameter_.data(),
                y_.data(),
                z_.data(),
                static_cast<float>(pass)};
    }

private:
    std::vector<std::int32_t> nPts_;
    std::vector<float> weight_, diameter_, y_, z_;
};

void check(int code) {
    require(code <= 0, failure::inSolidLibrary(code));
}

/// The extreme fibres from the centroid, along the axis at `degrees` (as y) and across it (as z).
Box fibres(const polygonSet& set, const xsectResult& values, double degrees) {
    std::array<float, 6> extent{};
    check(QuerWerteMasse(-degrees, &set, extent.data()));
    // The centroid is turned by the same angle as the section, so that both are in one frame when
    // they are subtracted.
    const Point centroid = rotated({values.ys, values.zs}, toRadians(-degrees));
    return {Point{extent[2], extent[4]} - centroid, Point{extent[3], extent[5]} - centroid};
}

float modulus(float moment, double fibre) {
    // Divided in double, so that a quotient too large for float is still seen. A fibre at distance
    // 0 gives infinity, or NaN with a zero moment, and the check below rejects both.
    const double value = moment / std::abs(fibre);
    require(value <= std::numeric_limits<float>::max(), failure::inSolidLibrary(xsectOutOfRange));
    return static_cast<float>(value);
}

/// Each moment over the extreme distances from its own axis.
void solidSectionModuli(const polygonSet& set, xsectResult& r) {
    const Box upright = fibres(set, r, 0);
    r.wyA = modulus(r.iy, upright.min.z);
    r.wyB = modulus(r.iy, upright.max.z);
    r.wzA = modulus(r.iz, upright.min.y);
    r.wzB = modulus(r.iz, upright.max.y);
    const Box principal = fibres(set, r, r.alpha);
    // The smaller modulus comes from the farther fibre: a moment of 1000 with fibres at -10 and 25
    // gives 100 and 40, so 40 goes to `w1min`.
    std::tie(r.w1min, r.w1max) = std::minmax({modulus(r.i1, principal.min.z), modulus(r.i1, principal.max.z)});
    std::tie(r.w2min, r.w2max) = std::minmax({modulus(r.i2, principal.min.y), modulus(r.i2, principal.max.y)});
}

// The order matters: the second and third calls get nothing but the values that the first has
// filled in, and the moduli need its centroid, moments and principal angle.
xsectResult runPass(const polygonSet& set) {
    xsectResult values{};
    check(QuerWerte(&set, &values));
    check(QuerWerteRadien(&values));
    check(QuerWerteTorsion(&values));
    solidSectionModuli(set, values);
    return values;
}

bool isConcrete(const SolidFigure& figure) {
    return figure.weight > 0 && xsect::isUnitWeight(figure.weight);
}

// A positive weight below 1 that does not count as a unit weight is neither concrete nor steel,
// and starts neither of those two passes.
bool isSteel(const SolidFigure& figure) {
    return figure.weight > 1 && !isConcrete(figure);
}

} // namespace

// All passes share one set of arrays. A pass that is skipped leaves its entry in `results` as the
// caller passed it.
void solidSectionPasses(const SolidFigures& figures, SolidResults& results) {
    const PolygonArrays arrays(figures);
    if (std::ranges::any_of(figures, isConcrete))
        results.concrete = runPass(arrays.select(Pass::Concrete));
    if (std::ranges::any_of(figures, isSteel))
        results.steel = runPass(arrays.select(Pass::Steel));
    results.ideal = runPass(arrays.select(Pass::Ideal));
}

} // namespace vx::compute
