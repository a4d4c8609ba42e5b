// Dimension chains: a line with ticks, dots and the lengths between them.
#include "base/format.h"
#include "base/geometry.h"
#include "base/text.h"
#include "framework/plot/plotter.h"

#include <numeric>
#include <utility>

namespace vx {

namespace {

// In plot units.
constexpr double overrun = 1.5; ///< of the line beyond its ends, and of a tick beyond the line
constexpr double dotRadius = 0.4;
constexpr double characterWidth = 2.54;
constexpr double numberHeight = 2.0;
constexpr double raisedDigitHeight = 3.27;

constexpr double dotStepDegrees = 60;

struct DimensionText {
    std::string main;
    std::string raised;
};

std::string withDecimals(double value, int decimals) {
    return std::string(trim(formatFixed(value, 20, decimals)));
}

std::string withoutTrailingZeros(std::string number) {
    number.erase(number.find_last_not_of('0') + 1);
    if (number.ends_with('.'))
        number.pop_back();
    return number;
}

/// Builders write 0.25 m as "25".
std::string withoutLeadingZero(const std::string& number) {
    return number.starts_with("0.") ? number.substr(2) : number;
}

DimensionText textOf(double value, DimensionStyle style, int decimals) {
    const std::string three = withDecimals(value, 3);
    const std::string firstTwo = three.substr(0, three.size() - 1);
    switch (style) {
    case DimensionStyle::Shortest:
        return {withoutTrailingZeros(withDecimals(value, decimals))};
    case DimensionStyle::OneDecimal:
        return {withoutLeadingZero(withoutTrailingZeros(withDecimals(value, 1)))};
    case DimensionStyle::RaisedDigit:
        return {withoutLeadingZero(firstTwo), three.ends_with('0') ? "" : three.substr(firstTwo.size())};
    default:
        return {withoutLeadingZero(withDecimals(value, 2))};
    }
}

void drawTick(Plotter& plotter, PlotPoint at) {
    plotter.Mmove(at.x, at.y - overrun);
    plotter.Miplot(0, 2 * overrun);
    plotter.Mcirc(dotStepDegrees, at.x, at.y, dotRadius, dotRadius, 0, 2 * pi);
}

void drawNumber(Plotter& plotter, PlotPoint middle, const DimensionText& text) {
    const double mainWidth = static_cast<double>(text.main.size()) * characterWidth;
    const double left = middle.x - (mainWidth + static_cast<double>(text.raised.size()) * characterWidth) / 2;
    plotter.Mmove(left, middle.y + numberHeight);
    plotter.Mcplot(text.main);
    if (!text.raised.empty()) {
        plotter.Mmove(left + mainWidth, middle.y + raisedDigitHeight);
        plotter.Mcplot(text.raised);
    }
}

void drawRow(Plotter& plotter, const PlotChain& chain, PlotPoint at, std::span<const double> lengths, double total) {
    plotter.Mmove(at.x - overrun, at.y);
    plotter.Miplot(total + 2 * overrun, 0);
    drawTick(plotter, at);
    for (const double length : lengths) {
        if (chain.withNumbers)
            drawNumber(plotter, {at.x + length / 2, at.y}, textOf(chain.factor * length, chain.style, chain.decimals));
        at.x += length;
        drawTick(plotter, at);
    }
}

} // namespace

double dimensionTextWidth(double value, int decimals) {
    return static_cast<double>(textOf(value, DimensionStyle::Shortest, decimals).main.size()) * characterWidth;
}

void Plotter::Mmasli(const PlotChain& chain) {
    Mpen(1);
    Mltype(1);
    Mcsize(1, 1, chain.angle);
    const double total = std::accumulate(chain.lengths.begin(), chain.lengths.end(), 0.0);
    if (!(total > 0))
        return;

    const double outer = std::exchange(rotation_, rotation_ + chain.angle);
    const PlotPoint start = Mtrwin(chain.start, chain.angle);
    if (chain.extension != 0 && chain.lengths.size() > 1) {
        const PlotPoint overall{start.x, start.y + chain.extension};
        Mmove(overall.x, overall.y);
        Miplot(0, -chain.extension);
        Mimove(total, 0);
        Miplot(0, chain.extension);
        drawRow(*this, chain, overall, {&total, 1}, total);
    }
    drawRow(*this, chain, start, chain.lengths, total);
    rotation_ = outer;
}

} // namespace vx
