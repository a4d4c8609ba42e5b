// The parts of a diagram, and the scale of stresses.
#include "programs/results/pictures/diagram.h"

#include "programs/input/record/input_options.h"

namespace vx {
namespace {

/// In kN/m².
constexpr double negligibleStress = 0.0001;

} // namespace

void Diagram::addBand(Point from, Point to, Point fromOrdinate, Point toOrdinate) {
    // The ordinates are offsets from the base points, and `from` is repeated to close the outline.
    lines.push_back({ordinateStroke, {from, to, to + toOrdinate, from + fromOrdinate, from}});
}

Box Diagram::extent() const {
    Box box;
    for (const DiagramLine& line : lines)
        box.include(boundingBox(line.points));
    return box;
}

double Sxva_leadDigit(double x) {
    const double digit = std::pow(10.0, std::floor(std::log10(x)));
    // For 250, `digit` is 100 and the result 300; 96 rounds up to 100. For 0, `digit` becomes 0,
    // which must not be divided by.
    return digit > 0 ? digit * std::floor((digit / 2 + x) / digit) : 0;
}

StressScale::StressScale(double greatest, const Box& section, const Box& window)
    : greatest_(greatest > negligibleStress ? greatest : window.width() * window.height() / 7.8) {
    const double r = 0.6 * std::max(section.width(), section.height());
    // A `greatest_` of 0, as from a window without area, gives ordinates of zero length instead of
    // a division by zero.
    perStress_ = greatest_ > 0 ? r * r / greatest_ : 0;
}

ScaleBar StressScale::bar() const {
    const double stress = Sxva_leadDigit(greatest_ / 2);
    return {ordinate(stress), stress / storedStressPerShown};
}

} // namespace vx
