// The lines of the value lists: up to three values, each with the label and the unit that a mask gives it.
#pragma once

#include "framework/maskfile/current_mask.h"
#include "framework/print/print_stream.h"
#include "section/geometry/length_unit.h"

#include <array>

namespace vx {

/// What differs between the lists of the two kinds of section.
struct ValueStyle {
    double largestFixed = 0;           ///< times the length factor; larger values take the exponent form
    std::array<double, 3> zeroBelow{}; ///< as shown, for mm, cm and m
    int fixedFormats = 0;              ///< the text line of the format for mm; cm, m and the exponent form follow
    int angleFormat = 0;
};

/// A value in metres to the power of `lengthPower`; with the power 0, an angle in degrees.
struct Quantity {
    double value = 0;
    int lengthPower = 0;
};

/// Parameters 4 to 9 of the mask are the first and last columns of the three labels, 10 to 12 those of the units.
class ValueLines {
public:
    ValueLines(PrintStream& print, const CurrentMask& mask, const ValueStyle& style, LengthUnit unit)
        : print_(print), mask_(mask), style_(style), unit_(unit) {}

    /// Prints the mask's text line `labelLine` with three values, or with two in its last two fields.
    void print(int labelLine, std::initializer_list<Quantity> values) const;

private:
    std::string numberText(Quantity quantity) const;
    std::string unitText(std::string_view labels, int column) const;

    PrintStream& print_;
    const CurrentMask& mask_;
    const ValueStyle& style_;
    LengthUnit unit_;
};

} // namespace vx
