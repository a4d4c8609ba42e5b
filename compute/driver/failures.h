// The driver's error codes. Each has its text in data/catalogues.
#pragma once

#include "kernel/calc_error.h"

namespace vx::compute {

constexpr int driverCatalogue = 1003; ///< sxverte.ERR
constexpr int solidCatalogue = 1005;  ///< dickqs.ERR

namespace failure {

constexpr calcErrorRecord textMissing{driverCatalogue, 0, 1, 0};
constexpr calcErrorRecord badCount{driverCatalogue, 0, 4, 4};
constexpr calcErrorRecord badSpacing{driverCatalogue, 0, 5, 4};
constexpr calcErrorRecord badModulus{driverCatalogue, 0, 6, 4};
constexpr calcErrorRecord noSuchPart{driverCatalogue, 0, 7, 4};
constexpr calcErrorRecord tooManyPoints{driverCatalogue, 1, 1, 1};
constexpr calcErrorRecord stressOutOfRange{driverCatalogue, 1, 2, 0};

constexpr calcErrorRecord tooFewValues{solidCatalogue, 0, 3, 4};
constexpr calcErrorRecord noPart{solidCatalogue, 0, 3, 12};
constexpr calcErrorRecord unknownShape{solidCatalogue, 0, 3, 13};
constexpr calcErrorRecord tooFewCorners{solidCatalogue, 0, 3, 14};
constexpr calcErrorRecord tooManyCorners{solidCatalogue, 0, 4, 17};
constexpr calcErrorRecord badDimension{solidCatalogue, 0, 5, 4};
constexpr calcErrorRecord unknownMaterial{solidCatalogue, 0, 18, 4};

/// A code of the solid library.
constexpr calcErrorRecord inSolidLibrary(int code) {
    return {solidCatalogue, 1, code, 2};
}

} // namespace failure

/// Ends the computation with `codes` unless `condition` holds.
inline void require(bool condition, const calcErrorRecord& codes) {
    if (!condition)
        throw kernel::CalcError(codes);
}

} // namespace vx::compute
