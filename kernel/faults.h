// The conditions under which the kernel refuses a section. data/catalogues/velmor.errors has their texts.
#pragma once

#include "kernel/calc_error.h"

#include <cstddef>

namespace vx::kernel {

/// The first code of every failure of the kernel.
constexpr int kernelCatalogue = 1004;

/// The third code of a failure in the computing stage. The numbers are stored in the results file.
enum class Fault {
    NoParts = 1,
    TooLarge = 2,
    NoArea = 4,
    NoShearArea = 5,
    NoSecondMoment = 6,
    ProfileDimension = 13,
    ProfileCentroid = 14,
    ProfileArea = 15,
    ProfileShearArea = 16,
    ProfileSecondMoment = 17,
    ProfileTooThick = 18,
    UnknownType = 19,
    ProfileCutAway = 20,
    PlateDimension = 21,
    PlateTooThick = 22,
    PlateCutAway = 23,
    ProfileCutoutLength = 24,
    CutoutCode = 25,
    CutoutUndefined = 26, ///< a plate's has no length, or a profile has no thickness there
    CutoutBeyondEdge = 27,
    OutOfRange = 28,
    ProfileShape = 29,
    CutoutOutsideY = 105,
    CutoutOutsideZ = 106,
};

/// Throws the `CalcError` of `fault` unless `condition` holds.
inline void require(bool condition, Fault fault, std::size_t detail = 0) {
    constexpr int computingStage = 2;
    if (!condition)
        throw CalcError(kernelCatalogue, computingStage, static_cast<int>(fault), static_cast<int>(detail));
}

} // namespace vx::kernel
