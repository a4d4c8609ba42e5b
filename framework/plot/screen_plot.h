// Plotting into the program's window: the screen renderer with its plotter, and the player of help graphics.
#pragma once

#include "base/error.h"
#include "framework/plot/plot_settings.h"
#include "framework/plot/plotter.h"
#include "framework/plot/stroke_font.h"
#include "framework/plot/tracer.h"
#include "platform/window/canvas.h"

#include <optional>
#include <string_view>

namespace vx {

/// A graphic that the player cannot show for want of a file; the text is the player's own message.
class PlayerError : public Error {
public:
    using Error::Error;
};

/// One for each screen. The 240 x 180 page lies in the middle of the cell grid, with one scale for both axes.
class ScreenPlot : private Tracer {
public:
    /// `grid` is the 80 x 25 cells in pixels. `canvas` must outlive this. The font is read when the first text needs
    /// it.
    ScreenPlot(window::Canvas& canvas, window::Rect grid, PlotSettings settings = {});
    ScreenPlot(const ScreenPlot&) = delete;
    ScreenPlot& operator=(const ScreenPlot&) = delete;

    Plotter& plotter() { return plotter_; }
    PlotSettings& settings() { return settings_; }

    /// Draws the metafile `name` into the cells `window`, which the settings file notes.
    /// Throws `PlayerError` when the settings file has gone, and `Error` when the metafile or the font cannot be read.
    void showMetafile(std::string_view name, const GraphicWindow& window);

private:
    PlotPoint pointAtPixel(double x, double y) const override;
    PlotBox pageWindow() const override;
    void drawLine(const PlotLine& line) override;
    void drawLabel(const PlotLabel& label) override;
    const StrokeFont& font();

    window::Canvas& canvas_;
    window::Rect grid_;
    PlotSettings settings_;
    std::optional<StrokeFont> font_;
    double minimumReduction_ = 0; ///< once a graphic has asked for one, it holds for the later ones too
    Plotter plotter_;
};

/// Draws the metafile `name` as large as it fits into `area` of a dialog's canvas; an empty name draws nothing.
/// False when the file, or part of it, cannot be read.
bool drawMetafileInDialog(window::Canvas& canvas, window::Rect area, std::string_view name);

} // namespace vx
