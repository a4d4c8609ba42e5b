// Drawings on a canvas: the screen renderer and the two players of help graphics.
#include "framework/plot/screen_plot.h"

#include "base/code_page.h"
#include "base/text.h"
#include "platform/os/files.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace vx {

namespace {

/// A help graphic is reduced by a multiple of this.
constexpr double reductionStep = 0.05;
/// The light grey of the mask; a graphic draws it black.
constexpr int backgroundColour = 7;

/// Lays plot units over a rectangle of pixels.
struct PixelFrame {
    window::Rect pixels;
    PlotPoint centre; ///< the plot point in the middle of the rectangle
    PlotPoint scale;  ///< pixels per plot unit

    PlotBox clip() const {
        return {static_cast<double>(pixels.left), static_cast<double>(pixels.right), static_cast<double>(pixels.top),
                static_cast<double>(pixels.bottom)};
    }
    PlotPoint toPixel(PlotPoint point) const {
        return clip().centre() + PlotPoint{(point.x - centre.x) * scale.x, (centre.y - point.y) * scale.y};
    }
    PlotPoint toPlot(PlotPoint pixel) const {
        const PlotPoint offset = pixel - clip().centre();
        return centre + PlotPoint{offset.x / scale.x, -offset.y / scale.y};
    }
};

/// The page in the middle of the grid, as large as it fits with one scale for both axes: the grid shows more of the
/// plot plane than the page on the side where its shape differs from 4 : 3.
PixelFrame pageFrame(window::Rect grid) {
    const double scale = std::min((grid.width() - 1) / plotPageWidth, (grid.height() - 1) / plotPageHeight);
    return {grid, {plotPageWidth / 2, plotPageHeight / 2}, {scale, scale}};
}

window::Point nearestPixel(PlotPoint point) {
    return {static_cast<int>(std::lround(point.x)), static_cast<int>(std::lround(point.y))};
}

void drawClipped(window::Canvas& canvas, const PixelFrame& frame, const PlotLine& line, int colourNumber, int width) {
    if (const auto visible = clipLine({frame.toPixel(line.from), frame.toPixel(line.to)}, frame.clip()))
        canvas.drawLine(nearestPixel(visible->from), nearestPixel(visible->to),
                        {window::standardColour(colourNumber), dashMask(line.style.lineType), width});
}

/// Pens 1 and 2 are one pixel wide, 3 and 4 two, the others three.
int penPixels(int pen) {
    return (std::clamp(pen, 1, 6) + 1) / 2;
}

/// The strokes of a label, every character started on a whole pixel, so that equal letters look alike.
std::vector<PlotLine> crispLinesOf(const StrokeFont& font, const PixelFrame& frame, const PlotLabel& label) {
    return font.linesOf(label, [&](PlotPoint origin) {
        const PlotPoint pixel = frame.toPixel(origin);
        return frame.toPlot({std::round(pixel.x), std::round(pixel.y)});
    });
}

/// A tracer made of two functions.
class Player : public Tracer {
public:
    std::function<void(const PlotLine&)> onLine;
    std::function<void(const PlotLabel&)> onLabel;

private:
    void drawLine(const PlotLine& line) override { onLine(line); }
    void drawLabel(const PlotLabel& label) override { onLabel(label); }
};

window::Rect pixelsOf(const GraphicWindow& cells, window::Rect grid, const PlotSettings& settings) {
    const int width = grid.width() / settings.columns();
    const int height = grid.height() / settings.rows();
    const auto x = [&](int column) { return grid.left + width * std::clamp(column, 0, settings.columns()); };
    const auto y = [&](int row) { return grid.top + height * std::clamp(row, 0, settings.rows()); };
    return {x(std::max(cells.leftColumn, 1) - 1), y(std::max(cells.topRow, 1) - 1), x(cells.rightColumn) - 1,
            y(cells.bottomRow) - 1};
}

Metafile readMetafile(std::string_view name) {
    if (!os::exists(name))
        throw os::FileError(name, "Fehler beim Oeffnen von Metafile!");
    return os::parseFile(name, parseMetafile);
}

} // namespace

ScreenPlot::ScreenPlot(window::Canvas& canvas, window::Rect grid, PlotSettings settings)
    : canvas_(canvas), grid_(grid), settings_(std::move(settings)), plotter_(settings_, *this) {}

PlotPoint ScreenPlot::pointAtPixel(double x, double y) const {
    return pageFrame(grid_).toPlot({x, y});
}

PlotBox ScreenPlot::pageWindow() const {
    const PixelFrame frame = pageFrame(grid_);
    const PlotBox pixels = frame.clip();
    const PlotPoint lowerLeft = frame.toPlot({pixels.x1, pixels.y2});
    const PlotPoint upperRight = frame.toPlot({pixels.x2, pixels.y1});
    return {lowerLeft.x, upperRight.x, lowerLeft.y, upperRight.y};
}

void ScreenPlot::drawLine(const PlotLine& line) {
    drawClipped(canvas_, pageFrame(grid_), line, settings_.colour(line.style.colour), penPixels(line.style.pen));
}

void ScreenPlot::drawLabel(const PlotLabel& label) {
    for (const PlotLine& line : crispLinesOf(font(), pageFrame(grid_), label))
        drawLine(line);
}

const StrokeFont& ScreenPlot::font() {
    if (!font_)
        font_ = readStrokeFont();
    return *font_;
}

void ScreenPlot::showMetafile(std::string_view name, const GraphicWindow& window) {
    // The window is noted in the file that the settings came from, and a graphic needs that file to be there.
    if (!settings_.path().empty() && !os::exists(settings_.path()))
        throw PlayerError("Initialisierungsfile BCONF kann nicht geoeffnet werden!");
    settings_.storeGraphicWindow(window);
    const Metafile metafile = readMetafile(trim(name));
    const window::Rect pixels = pixelsOf(window, grid_, settings_);
    if (pixels.width() < 2 || pixels.height() < 2)
        return;

    const PlotPoint pixelsPerCm{grid_.width() / settings_.screenSize().x, grid_.height() / settings_.screenSize().y};
    const PlotPoint size = metafile.size();
    const double needed =
        std::max(size.x * pixelsPerCm.x / (pixels.width() - 1), size.y * pixelsPerCm.y / (pixels.height() - 1));
    minimumReduction_ = metafile.minimumReduction().value_or(minimumReduction_);
    const double reduction = std::max(std::trunc(needed / reductionStep + 1) * reductionStep, minimumReduction_);
    const PlotBox box = metafile.window();
    const PlotPoint cmPerUnit{size.x / box.width(), size.y / box.height()};
    const PixelFrame frame{
        pixels, box.centre(), {cmPerUnit.x * pixelsPerCm.x / reduction, cmPerUnit.y * pixelsPerCm.y / reduction}};

    Player player;
    player.onLine = [&](const PlotLine& line) {
        const int width = static_cast<int>(penMillimetres(line.style.pen) / 10 * pixelsPerCm.x + 1);
        drawClipped(canvas_, frame, line, line.style.colour == backgroundColour ? 0 : line.style.colour, width);
    };
    player.onLabel = [&](PlotLabel label) {
        const double factor = (label.scaled ? 1 : reduction) / cmPerUnit.x;
        label.width *= factor;
        label.height *= factor;
        std::ranges::for_each(crispLinesOf(font(), frame, label), player.onLine);
    };
    player.play(metafile);
}

bool drawMetafileInDialog(window::Canvas& canvas, window::Rect area, std::string_view name) {
    if (isBlank(name))
        return true;
    Metafile metafile;
    try {
        metafile = readMetafile(trim(name));
    } catch (const Error&) {
        return false;
    }

    const PlotBox box = metafile.window();
    const double scale = std::min((area.width() - 1) / box.width(), (area.height() - 1) / box.height());
    const PixelFrame frame{area, box.centre(), {scale, scale}};
    Player player;
    player.onLine = [&](const PlotLine& line) {
        drawClipped(canvas, frame, line, line.style.colour, penPixels(line.style.pen));
    };
    player.onLabel = [&](const PlotLabel& label) {
        // A fixed-pitch typeface is this much higher than its characters are wide.
        constexpr double fontHeightPerSize = 5.0 / 3;
        const double height = std::min<double>(label.height * fontHeightPerSize * scale, area.height());
        const PlotPoint origin = frame.toPixel(label.origin);
        if (height >= 1 && clipLine({origin, origin}, frame.clip()))
            canvas.drawLabel(nearestPixel(origin), fromDos(label.text), static_cast<int>(height), label.angle,
                             window::standardColour(label.style.colour));
    };
    player.play(metafile);
    return !metafile.damaged;
}

} // namespace vx
