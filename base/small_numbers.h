// Signs with a tolerance, single bits, and two index helpers of the mask tables.
#pragma once

#include <cstdint>

namespace vx {

/// Below this magnitude a single-precision length or value counts as zero.
constexpr float realTolerance = 1.0e-5F;
constexpr double doubleTolerance = 1.0e-6F;

/// -1, 0 or +1; 0 within `realTolerance`.
constexpr int Ird_signReal(float x) {
    return x >= realTolerance ? 1 : x <= -realTolerance ? -1 : 0;
}
/// -1, 0 or +1; 0 within `doubleTolerance`.
constexpr int Ird_signDouble(double x) {
    return x >= doubleTolerance ? 1 : x <= -doubleTolerance ? -1 : 0;
}

/// Whether `bit` (0 to 31, 0 the least significant) of `word` is set.
constexpr bool Bitfunkc_test(std::int32_t word, int bit) {
    return (static_cast<std::uint32_t>(word) >> bit & 1U) != 0;
}
constexpr bool Bitfunkc_testClear(std::int32_t word, int bit) {
    return !Bitfunkc_test(word, bit);
}
/// `word` with `bit` set or cleared.
constexpr std::int32_t Bitfunkc_set(std::int32_t word, bool set, int bit) {
    const auto mask = static_cast<std::int32_t>(1U << bit);
    return set ? word | mask : word & ~mask;
}

/// The row before row `n` (from 1), whose values serve as the defaults of row `n`; the first row is its own.
constexpr int Irz(int n) {
    return n == 1 ? 1 : n - 1;
}
/// Whether `a` equals `b`: a radio button is pressed when its number is the chosen one.
constexpr bool Irr(int a, int b) {
    return a == b;
}

} // namespace vx
