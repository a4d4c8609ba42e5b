// The line writer of both value lists.
#include "programs/results/lists/value_line.h"

#include "base/format.h"

#include <cmath>

namespace vx {
namespace {

constexpr int fieldCount = 3;
/// Times the length factor; smaller values take the exponent form.
constexpr double smallestFixed = 1e-4;

/// The number of five digits that `value` cannot be told from in single precision, if there is one: 7500 would
/// otherwise show as 7500.001.
double withoutNoise(double value) {
    constexpr double noise = 3e-7;
    const double round = parseReal(formatScientific(value, 12, 4)).value_or(value);
    return std::abs(round - value) <= noise * std::abs(value) ? round : value;
}

} // namespace

std::string ValueLines::numberText(Quantity quantity) const {
    const double factor = lengthFactor(unit_);
    const int unitIndex = static_cast<int>(unit_) - 1;
    const MaskFormat fixedFormat = mask_.format(style_.fixedFormats + unitIndex);
    const double shown = quantity.value * std::pow(factor, quantity.lengthPower);
    const double size = std::abs(shown);
    if (size < style_.zeroBelow.at(unitIndex))
        return formatted(fixedFormat, 0.0);
    if (size >= smallestFixed * factor && size <= style_.largestFixed * factor)
        if (std::string fixed = formatted(fixedFormat, withoutNoise(shown)); !fixed.starts_with('*'))
            return fixed;
    return formatted(mask_.format(style_.fixedFormats + 3), shown);
}

/// The mask writes a unit as a placeholder for the prefix, "m" and the power.
std::string ValueLines::unitText(std::string_view labels, int column) const {
    const std::string metres = columns(labels, column + 1, column + 2);
    return unit_ == LengthUnit::Metre ? metres : (unit_ == LengthUnit::Millimetre ? 'm' : 'c') + metres;
}

void ValueLines::print(int labelLine, std::initializer_list<Quantity> values) const {
    const std::string labels = mask_.msktxt(labelLine);
    std::string line;
    for (int field = fieldCount + 1 - static_cast<int>(values.size()); const Quantity quantity : values) {
        // Where the first field is not used, the second one's label may fill it with words.
        const int first = line.empty() ? 1 : mask_.mskpar(2 + 2 * field);
        const int last = mask_.mskpar(3 + 2 * field);
        const int unitColumn = mask_.mskpar(9 + field++);
        if (quantity.lengthPower == 0) {
            overwrite(line, first, columns(labels, first, last + 1));
            overwrite(line, last + 6, formatted(mask_.format(style_.angleFormat), quantity.value));
            overwrite(line, unitColumn, columns(labels, unitColumn, unitColumn + 1));
        } else {
            overwrite(line, first, columns(labels, first, last));
            overwrite(line, last + 2, numberText(quantity));
            overwrite(line, unitColumn, unitText(labels, unitColumn));
        }
    }
    print_.Wprint(line);
}

} // namespace vx
