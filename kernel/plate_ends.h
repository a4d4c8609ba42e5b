// The values that run linearly along a result plate, as pairs for its two ends.
#pragma once

#include "base/geometry.h"
#include "kernel/velmor32.h"

#include <span>

namespace vx::kernel {

/// The members that hold one quantity at end 0 and at end 1.
struct EndValues {
    double resultPlate::*atEnd0;
    double resultPlate::*atEnd1;

    double& at(resultPlate& plate, int end) const { return plate.*(end == 0 ? atEnd0 : atEnd1); }
    double at(const resultPlate& plate, int end) const { return plate.*(end == 0 ? atEnd0 : atEnd1); }

    /// The quantity's integral over the plate's area.
    double integral(const resultPlate& plate) const {
        return plate.thickness * plate.width * (plate.*atEnd0 + plate.*atEnd1) / 2;
    }
};

constexpr EndValues yValues{&resultPlate::y0, &resultPlate::y1};
constexpr EndValues zValues{&resultPlate::z0, &resultPlate::z1};
constexpr EndValues omegaValues{&resultPlate::omega0, &resultPlate::omega1};
constexpr EndValues syValues{&resultPlate::sy0, &resultPlate::sy1};
constexpr EndValues szValues{&resultPlate::sz0, &resultPlate::sz1};
constexpr EndValues somegaValues{&resultPlate::somega0, &resultPlate::somega1};

inline Point endPoint(const resultPlate& plate, int end) {
    return {yValues.at(plate, end), zValues.at(plate, end)};
}

/// The integral of the product of two quantities over all plates.
inline double productIntegral(std::span<const resultPlate> plates, EndValues a, EndValues b) {
    double sum = 0;
    for (const resultPlate& p : plates)
        sum += p.thickness * p.width / 6 *
               (a.at(p, 0) * (2 * b.at(p, 0) + b.at(p, 1)) + a.at(p, 1) * (b.at(p, 0) + 2 * b.at(p, 1)));
    return sum;
}

} // namespace vx::kernel
