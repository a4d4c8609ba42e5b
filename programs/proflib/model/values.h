// A profile's values as the editor shows them: in centimetres, as mantissa and power of ten, and which must be given.
#pragma once

#include "section/profiles/profile.h"

#include <optional>

namespace vx {

/// V1 to V24 are shown, entered and printed; the others are only carried along.
constexpr int shownValueCount = 24;
/// The screen and the list set the values in rows of three.
constexpr int valuesPerRow = 3;

/// Value `number` (1 to 28) in the editor's units: powers of centimetres, and per cent.
float shownValue(const ProfileValues& values, int number);
void setShownValue(ProfileValues& values, int number, float shown);

/// mantissa * 10^power
struct SplitValue {
    float mantissa = 0;
    int power = 0;
};

/// Splits a finite value so that the mantissa's six decimals read 0.100000 to 0.999999, with its sign. 0 has power 0.
SplitValue Lesebib_splitValue(float value);
/// Nothing when single precision cannot hold the value.
std::optional<float> Lesebib_joinValue(SplitValue value);

/// Whether a profile of that kind needs value `number`, and `shown` is 0.
bool Stkat2_valueMissing(int number, float shown, ShapeKind kind);
/// The number of the first value that is missing, if any.
std::optional<int> firstMissingValue(const ProfileValues& values, ShapeKind kind);

} // namespace vx
