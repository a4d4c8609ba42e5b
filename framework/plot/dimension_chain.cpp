// Dimension chains: a line with ticks, dots and the lengths between them.
#include "base/format.h"
#include "base/geometry.h"
#include "base/text.h"
#include "framework/plot/plotter.h"

#include <algorithm>
#include <array>
#include <limits>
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

DimensionText textOf(double value, DimensionStyle style) {
    const std::string three = withDecimals(value, 3);
    const std::string firstTwo = three.substr(0, three.size() - 1);
    switch (style) {
    case DimensionStyle::Shortest:
        return {withoutTrailingZeros(firstTwo)};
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

double widthOf(const DimensionText& text) {
    return static_cast<double>(text.main.size() + text.raised.size()) * characterWidth;
}

/// Where the numbers of a chain stand. A number that would run into the one before it on the line, and so read as
/// one number with it, moves to a second row further from the line; the chain's segments stay as they are.
class NumberRows {
public:
    /// The height above the line of a number that spans `left` to `right` along it.
    double place(double left, double right) {
        std::size_t row = 0;
        while (row < ends_.size() && left < ends_[row] + leastSpace)
            ++row;
        if (row == ends_.size()) // no row is free: the one whose last number ends first
            row = static_cast<std::size_t>(std::ranges::min_element(ends_) - ends_.begin());
        ends_[row] = right;
        return numberHeight + static_cast<double>(row) * rowStep;
    }

private:
    /// Half a character between two numbers keeps them apart: the digits do not fill their cells.
    static constexpr double leastSpace = characterWidth / 2;
    /// Apart by a character's height and a little more, so that the second row stays clear of a section 10 plot
    /// units from the line.
    static constexpr double rowStep = 4.0;
    std::array<double, 2> ends_{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
};

void drawNumber(Plotter& plotter, PlotPoint middle, const DimensionText& text, NumberRows& rows) {
    const double mainWidth = static_cast<double>(text.main.size()) * characterWidth;
    const double width = widthOf(text);
    const double left = middle.x - width / 2;
    const double height = rows.place(left, left + width);
    plotter.Mmove(left, middle.y + height);
    plotter.Mcplot(text.main);
    if (!text.raised.empty()) {
        plotter.Mmove(left + mainWidth, middle.y + height + raisedDigitHeight - numberHeight);
        plotter.Mcplot(text.raised);
    }
}

void drawRow(Plotter& plotter, const PlotChain& chain, PlotPoint at, std::span<const double> lengths, double total) {
    plotter.Mmove(at.x - overrun, at.y);
    plotter.Miplot(total + 2 * overrun, 0);
    drawTick(plotter, at);
    NumberRows rows;
    for (const double length : lengths) {
        if (chain.withNumbers)
            drawNumber(plotter, {at.x + length / 2, at.y}, textOf(chain.factor * length, chain.style), rows);
        at.x += length;
        drawTick(plotter, at);
    }
}

} // namespace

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
