// Factors and field formats of the three length units.
#include "section/geometry/length_unit.h"

#include <array>
#include <cmath>

namespace vx {
namespace {

// One table drives the code here: a row holds a unit's factor, its formats and its decimals, and
// the rows stand in the order of the LengthUnit numbers. The conversions and lengthFieldFormat
// find their row by unit, while Qs_abmes searches for it by factor.
struct UnitRow {
    double factor;
    std::string_view fieldFormat;
    std::string_view sizeFormat;
    std::string_view positionFormat;
    std::string_view wideFormat;
    int decimals;
};

constexpr std::array<UnitRow, 3> units{{
    {1000, "f8.1", "f6.1", "f7.2", "f8.2", 1},
    {100, "f8.2", "f6.2", "f7.3", "f8.3", 2},
    {1, "f8.4", "f6.4", "f7.5", "f8.5", 3},
}};

const UnitRow& rowOf(LengthUnit unit) {
    // The enum starts at 1, so Centimetre (2) reads row 1. A number outside 1 to 3 makes at()
    // throw.
    return units.at(static_cast<std::size_t>(unit) - 1);
}

} // namespace

double lengthFactor(LengthUnit unit) {
    return rowOf(unit).factor;
}

float shownLength(float metres, LengthUnit unit) {
    return static_cast<float>(metres * lengthFactor(unit));
}

float storedLength(float typed, LengthUnit unit) {
    return static_cast<float>(typed / lengthFactor(unit));
}

std::string_view lengthFieldFormat(LengthUnit unit) {
    return rowOf(unit).fieldFormat;
}

void Qs_abmes(ElementDisplay& display, float factor) {
    display.factor = factor;
    for (const UnitRow& unit : units) {
        // Rounding lets 99.7 still pick the row of 100, though display.factor keeps 99.7.
        if (std::round(double{factor}) != unit.factor)
            continue;
        display.sizeFormat = unit.sizeFormat;
        display.positionFormat = unit.positionFormat;
        display.wideFormat = unit.wideFormat;
        display.decimals = unit.decimals;
    }
}

} // namespace vx
