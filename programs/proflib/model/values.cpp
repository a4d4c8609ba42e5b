// Units, powers of ten and the required values.
#include "programs/proflib/model/values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vx {
namespace {

/// The unit of the values up to `lastNumber`. Each factor is one single-precision multiplication.
struct Unit {
    // Inclusive; the entry begins after the last number of the one before it.
    int lastNumber;
    // Stored value to shown value; `writing` goes the other way.
    float reading;
    float writing;
};

// Must stay in ascending order, since `unitOf` takes the first entry that reaches the number: V10
// finds 1e8, V11 the entry up to 19 with 1e2.
constexpr Unit units[] = {{3, 1e4F, 1e-4F},    {6, 1e8F, 1e-8F},  {9, 1e6F, 1e-6F},
                          {10, 1e8F, 1e-8F},   {19, 1e2F, 1e-2F}, {21, 1, 1},
                          {22, 1e12F, 1e-12F}, {24, 1e2F, 1e-2F}, {ProfileValues::count, 1, 1}};

// `number` must not exceed `ProfileValues::count`, or there is no entry to refer to.
const Unit& unitOf(int number) {
    return *std::ranges::find_if(units, [number](const Unit& unit) { return number <= unit.lastNumber; });
}

/// A set of value numbers, one bit each.
constexpr std::uint32_t numbers(int first, int last) {
    // Bit n stands for value n: `numbers(1, 3)` is 16 - 2 = 14, the bits 1 to 3.
    return (2U << last) - (1U << first);
}

constexpr std::uint32_t sectionValues = numbers(1, 9);

/// By shape kind. Every standard profile must pass: a parallel-flange channel has neither r2 nor a slope.
constexpr std::uint32_t requiredValues[] = {
    sectionValues,                                                       // plate
    sectionValues | numbers(11, 17) | numbers(22, 22),                   // I
    sectionValues | numbers(11, 17) | numbers(19, 19) | numbers(22, 23), // channel
    sectionValues | numbers(10, 18) | numbers(23, 24),                   // angle
    sectionValues | numbers(11, 16),                                     // round tube
    sectionValues | numbers(11, 18),                                     // rectangular tube
    sectionValues | numbers(11, 17) | numbers(24, 24),                   // T
    sectionValues | numbers(10, 18) | numbers(22, 22),                   // Z
};

// A kind outside the table needs all 24 shown values. V10, for example, is required for an angle
// but not for a plate.
bool isRequired(int number, ShapeKind kind) {
    const int index = static_cast<int>(kind);
    const bool known = index >= 0 && index < std::ssize(requiredValues);
    return ((known ? requiredValues[index] : numbers(1, shownValueCount)) & numbers(number, number)) != 0;
}

} // namespace

float shownValue(const ProfileValues& values, int number) {
    return values.at(number) * unitOf(number).reading;
}

void setShownValue(ProfileValues& values, int number, float shown) {
    values.at(number) = shown * unitOf(number).writing;
}

SplitValue Lesebib_splitValue(float value) {
    constexpr double leastMagnitude = 1e-37;
    // From here on six decimals would read 1.000000, so the mantissa moves on to 0.100000 with the
    // next power.
    constexpr double roundsToOne = 0.9999995;
    double mantissa = std::abs(value);
    if (mantissa < leastMagnitude)
        return {};
    int power = 0;
    // 250 takes three divisions to 0.25 and power 3; 0.004 takes two multiplications to 0.4 and
    // power -2. An infinite value would never leave this loop, hence the demand for a finite one.
    for (; mantissa >= roundsToOne; ++power)
        mantissa /= 10;
    for (; mantissa < roundsToOne / 10; --power)
        mantissa *= 10;
    return {std::copysign(static_cast<float>(mantissa), value), power};
}

std::optional<float> Lesebib_joinValue(SplitValue value) {
    // Worked out in double precision, so that a result too large for a float is noticed before the
    // conversion.
    const double joined = value.mantissa * std::pow(10.0, value.power);
    if (std::abs(joined) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(joined);
}

bool Stkat2_valueMissing(int number, float shown, ShapeKind kind) {
    return isRequired(number, kind) && std::abs(shown) < ProfileValues::notGiven;
}

std::optional<int> firstMissingValue(const ProfileValues& values, ShapeKind kind) {
    for (int number = 1; number <= shownValueCount; ++number)
        if (Stkat2_valueMissing(number, shownValue(values, number), kind))
            return number;
    return std::nullopt;
}

} // namespace vx
