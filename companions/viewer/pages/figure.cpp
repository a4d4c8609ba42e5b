// Fits a metafile to the page.
#include "companions/viewer/pages/figure.h"

#include "companions/viewer/pages/paper.h"
#include "framework/plot/recorder.h"

#include <algorithm>
#include <cmath>

namespace vx::viewer {

namespace {

/// Millimetres per plot unit at which a picture's lettering is as large as the list's.
constexpr double largestScale = 0.95;
/// Lists plan their pictures too low for the lettering to be read, so a picture may grow by this factor.
constexpr double growth = 1.5;
/// Leaves room for a heading on the same page.
constexpr int mostRows = paper::bodyRows * 2 / 3;
/// Two pictures of this height, each with its heading, share a page; none grows beyond it.
constexpr int halfPageRows = paper::bodyRows / 2 - 3;
constexpr double padding = 1.5;

/// Diagrams and scale bars overhang a picture's window. A smaller picture is better than a cut one, within reason.
PlotBox reachOf(const PlotBox& window) {
    return {window.x1 - plotPageWidth, window.x2 + plotPageWidth, window.y1 - plotPageHeight,
            window.y2 + plotPageHeight};
}

std::vector<PlotLine> visibleLines(const Metafile& metafile, const StrokeFont& font) {
    const PlotRecorder drawing(metafile);
    const PlotBox reach = reachOf(metafile.window());
    std::vector<PlotLine> lines;
    const auto add = [&](const PlotLine& line) {
        if (const auto visible = clipLine(line, reach))
            lines.push_back(*visible);
    };
    std::ranges::for_each(drawing.lines(), add);
    for (const PlotLabel& label : drawing.labels())
        std::ranges::for_each(font.linesOf(label), add);
    return lines;
}

bool coincide(PlotPoint a, PlotPoint b) {
    constexpr double tolerance = 1e-6;
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

} // namespace

Figure makeFigure(const Metafile& metafile, const StrokeFont& font, int rows) {
    const std::vector<PlotLine> lines = visibleLines(metafile, font);
    const PlotBox ink = extentOf(lines);
    const double grownRows = std::min<double>(std::floor(rows * growth), std::max(rows, halfPageRows));
    const double allowedRows = std::clamp<double>(grownRows, 2, mostRows);
    const double room = allowedRows * paper::rowHeight - 2 * padding;
    const double scale = 1 / std::max({1 / largestScale, ink.width() / paper::bodyWidth, ink.height() / room});

    const double neededRows = std::ceil((ink.height() * scale + 2 * padding) / paper::rowHeight);
    Figure figure{.rows = static_cast<int>(std::min(neededRows, allowedRows))};
    const auto onPaper = [&](PlotPoint point) {
        const PlotPoint offset = (point - ink.centre()) * scale;
        return PlotPoint{paper::bodyWidth / 2 + offset.x, figure.rows * paper::rowHeight / 2 - offset.y};
    };
    std::vector<Polyline>& polylines = figure.polylines;
    for (const PlotLine& line : lines) {
        const PlotPoint from = onPaper(line.from);
        if (polylines.empty() || polylines.back().style != line.style ||
            !coincide(polylines.back().points.back(), from))
            polylines.push_back({line.style, {from}});
        polylines.back().points.push_back(onPaper(line.to));
    }
    return figure;
}

} // namespace vx::viewer
