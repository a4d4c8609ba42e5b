// The plotting routines through which every drawing is made, on the screen or into a metafile.
#pragma once

#include "framework/plot/metafile.h"
#include "framework/plot/plot_record.h"
#include "framework/plot/plot_settings.h"

#include <span>
#include <string>
#include <string_view>

namespace vx {

/// What a picture leaves free of the 80 x 25 screen, in columns and rows.
struct PlotMargins {
    double left = 0;
    double right = 0;
    double bottom = 0;
    double top = 0;
};

/// How a dimension chain writes its numbers.
enum class DimensionStyle {
    TwoDecimals = 0, ///< 1.25, 12.00; below 1 the digits behind the point alone
    RaisedDigit = 1, ///< as two decimals, and a nonzero third as a raised digit
    OneDecimal = 2,  ///< 12.5, 12; below 1 the tenths alone
    Shortest = 3,    ///< three decimals cut to two, without trailing zeros: 12.345 is 12.34, 12.500 is 12.5
};

/// A row of dimensions along one line; lengths and places in plot units.
struct PlotChain {
    std::span<const double> lengths;
    PlotPoint start;
    double angle = 0;  ///< direction, in radians
    double factor = 1; ///< turns a length into the number written
    bool withNumbers = true;
    DimensionStyle style = DimensionStyle::Shortest;
    double extension = 0; ///< distance of the overall dimension from the chain; 0 for none
};

/// Draws one picture after the other: `Metini`, `Mwscal`, the drawing routines, `Metend`.
///
/// The `Mw` routines take world coordinates, the others plot units. Angles are radians, texts DOS bytes. A screen
/// picture needs no `Metend` and can be added to until the next `Metini`. With no picture open nothing is drawn.
class Plotter {
public:
    /// `settings` and `screen` must outlive the plotter.
    Plotter(PlotSettings& settings, PlotSink& screen);

    /// Opens a picture on the screen, in colour index 15.
    void Metini(const PlotMargins& margins);
    /// Opens a picture that `Metend` writes as the metafile `path`; notes its window in the settings file.
    void Metini(std::string path, const PlotMargins& margins);
    /// Closes the picture. Throws `os::FileError` when its metafile cannot be written.
    void Metend();
    bool onScreen() const { return target_ == Target::Screen; }

    /// Shows `world` centred in `viewport` (cut to the plot area), with equal scales unless `freeAspect`.
    void Mwscal(const PlotBox& world, const PlotBox& viewport, bool freeAspect = false);
    /// Shows `world` centred in the whole plot area, with equal scales.
    void Mwscal(const PlotBox& world) { Mwscal(world, area_); }
    /// Writes a plot-window record; metafile only.
    void Mscale(const PlotBox& window);
    /// Shifts everything that follows by (x, y) plot units; metafile only.
    void Moffst(double x, double y);

    /// The page less the margins; on the screen, the cells that the margins leave.
    const PlotBox& area() const { return area_; }
    const PlotBox& world() const { return world_; }
    const PlotBox& viewport() const { return viewport_; }
    /// Plot units per world unit.
    PlotPoint scale() const { return scale_; }

    /// World coordinates to plot units of the rotated frame.
    PlotPoint Mwtran(double x, double y) const;
    /// The world point that the last screen picture shows at a window pixel.
    PlotPoint worldAtPixel(int x, int y) const;
    /// Width and height of a window pixel in world units, both positive.
    PlotPoint worldPerPixel() const;

    void Mpen(int pen);
    void Mltype(int lineType);
    /// Selects an index of the colour table; screen only.
    void Msetco(int colourIndex);
    /// Selects a colour number 0 to 15; metafile only.
    void Msetfa_colour(int colourNumber);
    /// Selects an index of the colour table, on the screen and in a metafile alike.
    void selectColour(int colourIndex);
    /// Character size (1 is normal) and text direction.
    void Mcsize(double width, double height, double angle);
    /// Whether texts shrink with the picture.
    void Mcmasz(bool scaled);
    /// Turns the frame of everything given in plot units.
    void Msetwi(double angle);

    void Mmove(double x, double y);
    void Mplot(double x, double y);
    void Mimove(double dx, double dy);
    void Miplot(double dx, double dy);
    void Mline(std::span<const PlotPoint> points);
    /// A rectangle turned by `angle` about its corner (x, y).
    void Mbox(double x, double y, double width, double height, double angle = 0);
    /// An elliptic arc in chords of `stepDegrees`, from `start` through `sweep`.
    void Mcirc(double stepDegrees, double x, double y, double rx, double ry, double start, double sweep,
               double rotation = 0);
    /// Writes `text` at the pen. Callers format their numbers themselves.
    void Mcplot(std::string_view text);
    void Mmasli(const PlotChain& chain);

    void Mwline(int pen, int lineType, double x1, double y1, double x2, double y2);
    void Mwpoly(int pen, int lineType, std::span<const PlotPoint> points);
    void Mwbox(int pen, int lineType, double x, double y, double width, double height, double angle = 0);
    void Mwcirc(int pen, int lineType, double stepDegrees, double x, double y, double rx, double ry, double start,
                double sweep, double rotation = 0);
    void Mwmopl_move(double x, double y);
    void Mwmopl_draw(double x, double y);
    /// Moves or draws by a displacement in world units, with the pen and line type as they are.
    void Mwmopl_moveRel(double dx, double dy);
    void Mwmopl_drawRel(double dx, double dy);

private:
    enum class Target { None, Screen, File };

    void open(Target target, const PlotMargins& margins);
    void put(const PlotRecord& record);
    void step(plot::Trace trace, bool relative, double x, double y);

    PlotSettings& settings_;
    PlotSink& screen_;
    Target target_ = Target::None;
    Metafile file_;
    std::string path_;

    PlotBox area_{0, plotPageWidth, 0, plotPageHeight};
    PlotBox world_ = area_;
    PlotBox viewport_ = area_;
    PlotPoint scale_{1, 1};
    double rotation_ = 0;

    // Pen and line type carry over from picture to picture.
    int pen_ = 0;
    int lineType_ = 0;
    PlotPoint characterSize_{1, 1};
    double characterFactor_ = 1;
};

/// `point` in a frame that is turned by `angle`.
inline PlotPoint Mtrwin(PlotPoint point, double angle) {
    return rotated(point, -angle);
}

} // namespace vx
