// The sectorial coordinate of an open section, and the shear centre that follows from it.
#include "kernel/plate_ends.h"
#include "kernel/stages.h"

#include <algorithm>

namespace vx::kernel {
namespace {

/// The shear centre is rounded to 0.1 mm, so that a symmetric section gets an exact 0.
constexpr double shearCentreStep = 0.0001;

double meanOf(const SectionResult& result, EndValues quantity) {
    double sum = 0;
    for (const resultPlate& plate : result.plates)
        sum += quantity.integral(plate);
    return sum / result.Acl;
}

void subtract(SectionResult& result, EndValues quantity, double amount) {
    for (resultPlate& plate : result.plates)
        for (const int end : {0, 1})
            quantity.at(plate, end) -= amount;
}

void centreLineValues(SectionResult& result) {
    for (const resultPlate& plate : result.plates)
        result.Acl += plate.thickness * plate.width;
    const Point centroid = withoutNoise({meanOf(result, yValues), meanOf(result, zValues)});
    result.sycl = centroid.y;
    result.szcl = centroid.z;
    subtract(result, yValues, centroid.y);
    subtract(result, zValues, centroid.z);

    result.Iycl = productIntegral(result.plates, zValues, zValues);
    result.Izcl = productIntegral(result.plates, yValues, yValues);
    const double product = productIntegral(result.plates, yValues, zValues);
    result.Iyzcl = withoutNoise({product, std::min(result.Iycl, result.Izcl)}).y;
    result.iycl = std::sqrt(result.Iycl / result.Acl);
    result.izcl = std::sqrt(result.Izcl / result.Acl);
    result.ipcl = std::hypot(result.iycl, result.izcl);
}

/// A plate, and the end at which a walk through the tree enters it.
struct Entry {
    std::size_t plate;
    int end;
};

Entry firstFreeEnd(const PlateNetwork& network) {
    for (std::size_t plate = 0;; ++plate)
        for (const int end : {0, 1})
            if (network.platesAt[network.jointsOf[plate][end]].size() == 1)
                return {plate, end};
}

/// The levers, and the sectorial coordinate with the centroid as its pole, a mean of 0 and the opposite sign.
void sweepAboutCentroid(const PlateNetwork& network, SectionResult& result) {
    for (std::vector<Entry> waiting{firstFreeEnd(network)}; !waiting.empty();) {
        const Entry entry = waiting.back();
        waiting.pop_back();
        resultPlate& plate = result.plates[entry.plate];
        const Point from = endPoint(plate, entry.end);
        const Point to = endPoint(plate, 1 - entry.end);
        const double lever = cross(from, to - from) / distance(from, to);
        plate.lever = sameLength(lever, 0) ? 0 : lever;
        const double omega = omegaValues.at(plate, entry.end) - plate.lever * plate.width;
        const std::size_t joint = network.jointsOf[entry.plate][1 - entry.end];
        for (const std::size_t next : network.platesAt[joint]) {
            const int end = network.endAt(next, joint);
            omegaValues.at(result.plates[next], end) = omega;
            if (next != entry.plate)
                waiting.push_back({next, end});
        }
    }
    subtract(result, omegaValues, meanOf(result, omegaValues));
}

void shearCentre(SectionResult& result) {
    const double determinant = result.Izcl * result.Iycl - result.Iyzcl * result.Iyzcl;
    const double polar = result.Iycl + result.Izcl;
    if (determinant <= relativeNoise * polar * polar)
        return; // all plates lie on one line
    const auto [Jy, Jz] = withoutNoise(
        {productIntegral(result.plates, omegaValues, yValues), productIntegral(result.plates, omegaValues, zValues)});
    const auto rounded = [](double coordinate) {
        return std::floor((coordinate + shearCentreStep / 2) / shearCentreStep) * shearCentreStep;
    };
    result.ym = rounded((result.Iyzcl * Jy - Jz * result.Izcl) / determinant);
    result.zm = rounded((result.Iycl * Jy - result.Iyzcl * Jz) / determinant);
}

/// Whether the section warps more than the rounding of its shear centre alone would make it. Plates that all run
/// through one point, as in a T or an angle, do not: that point is their shear centre, and as ω grows along a plate by
/// the distance of the pole from the plate's line, it stays 0 on every plate. About the rounded pole, up to d off that
/// point, ω is d × (X - G) instead, G the centroid, whose ∫ω² dA is at most |d|² (Iy + Iz); and |d|² is at most half
/// the square of a step. A bimoment divided by that remainder would give any stress at all.
bool warps(const SectionResult& result) {
    const double fromRounding = shearCentreStep * shearCentreStep / 2 * (result.Iycl + result.Izcl); // at most
    return productIntegral(result.plates, omegaValues, omegaValues) > fromRounding;
}

} // namespace

void shearCentreAndWarping(const PlateNetwork& network, SectionResult& result) {
    centreLineValues(result);
    sweepAboutCentroid(network, result);
    shearCentre(result);
    for (resultPlate& plate : result.plates) {
        for (const int end : {0, 1}) {
            double& omega = omegaValues.at(plate, end);
            omega = cross(endPoint(plate, end), {result.ym, result.zm}) - omega;
        }
    }
    if (!warps(result))
        for (resultPlate& plate : result.plates)
            plate.omega0 = plate.omega1 = 0;
}

} // namespace vx::kernel
