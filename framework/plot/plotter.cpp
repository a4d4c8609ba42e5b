// The plotting routines.
#include "framework/plot/plotter.h"

#include "base/geometry.h"
#include "framework/plot/tracer.h"
#include "platform/os/files.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vx {

namespace {

// Turns drawing calls into plot records and hands them to the open target, either the screen sink
// or a list that becomes a metafile. Opening a picture works out the plot area from the margins
// and sends the initial character size, pen and line type. World routines convert through `Mwtran`
// and the scales set by `Mwscal`, then call the plot-unit routines, whose points are turned by the
// current rotation on their way to `put`. Closing the picture writes the collected records if it
// was bound for a file.
constexpr int firstScreenColour = 15;
/// Size of a normal character on the screen, in plot units.
constexpr double screenCharacterSize = 2.6;
/// In a metafile a normal character is a hundredth of the picture's longer side.
constexpr double charactersPerPicture = 100;

// Halves round away from zero, so a margin of 2.5 cells counts as 3.
int nearest(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

Plotter::Plotter(PlotSettings& settings, PlotSink& screen) : settings_(settings), screen_(screen) {}

void Plotter::Metini(const PlotMargins& margins) {
    screen_.begin();
    // The sink starts afresh, so it has to be told pen and line type again.
    pen_ = lineType_ = 0;
    open(Target::Screen, margins);
    // Must follow `open`, because `Msetco` does nothing until the target is the screen.
    Msetco(firstScreenColour);
}

void Plotter::Metini(std::string path, const PlotMargins& margins) {
    // Margins become cells counted from 1. With 25 rows and 80 columns, margins of 10 left, 5
    // right, 3 bottom and 2 top give columns 11 to 75 and rows 3 to 22.
    settings_.storeGraphicWindow({nearest(margins.left) + 1, settings_.rows() - nearest(margins.bottom),
                                  settings_.columns() - nearest(margins.right), nearest(margins.top) + 1});
    path_ = std::move(path);
    file_ = {};
    open(Target::File, margins);
}

void Plotter::open(Target target, const PlotMargins& margins) {
    // Target and rotation are set first: `onScreen` and `put` depend on the one, and `Mcsize` adds
    // the other to the text angle.
    target_ = target;
    rotation_ = 0;
    // On the screen the margins are cells of the grid, which may show more than the page.
    const PlotBox page = onScreen() ? screen_.pageWindow() : PlotBox{0, plotPageWidth, 0, plotPageHeight};
    // For a metafile with 80 columns and 25 rows, a column is 240 / 80 = 3 units and a row 180 /
    // 25 = 7.2, so a left margin of 10 puts the left edge at 30.
    const double column = page.width() / settings_.columns();
    const double row = page.height() / settings_.rows();
    area_ = {page.x1 + margins.left * column, page.x2 - margins.right * column, page.y1 + margins.bottom * row,
             page.y2 - margins.top * row};
    if (!onScreen())
        put(plot::PageSize{area_.width() / plotUnitsPerInch, area_.height() / plotUnitsPerInch});
    Mscale(area_);
    // Comes after `area_` is known and before `Mcsize`, which multiplies by the factor chosen
    // here.
    Mcmasz(true);
    Mcsize(1, 1, 0);
    Mpen(1);
    Mltype(1);
}

void Plotter::Metend() {
    // Target and records are cleared before the file is written, so the picture is closed even if
    // writing throws, and its records are then gone.
    if (std::exchange(target_, Target::None) == Target::File)
        os::replaceFile(path_, writeMetafile(std::exchange(file_, {})));
}

void Plotter::put(const PlotRecord& record) {
    if (target_ == Target::Screen)
        screen_.put(record);
    else if (target_ == Target::File)
        file_.records.push_back(record);
}

void Plotter::Mwscal(const PlotBox& world, const PlotBox& viewport, bool freeAspect) {
    world_ = world;
    viewport_ = {std::max(viewport.x1, area_.x1), std::min(viewport.x2, area_.x2), std::max(viewport.y1, area_.y1),
                 std::min(viewport.y2, area_.y2)};
    // A world of 10 x 5 in a viewport of 100 x 100 gives scales 10 and 20; with equal scales both
    // become 10, so that the whole world fits. A zero side makes its quotient infinite or NaN,
    // which the tests below replace; if both sides are zero, both scales end as 1.
    scale_ = {viewport_.width() / world.width(), viewport_.height() / world.height()};
    // A window without width or height takes its scale from the other side.
    if (!std::isfinite(scale_.x))
        scale_.x = std::isfinite(scale_.y) ? scale_.y : 1;
    if (!std::isfinite(scale_.y))
        scale_.y = scale_.x;
    if (!freeAspect)
        scale_.x = scale_.y = std::min(scale_.x, scale_.y);
}

void Plotter::Mscale(const PlotBox& window) {
    if (!onScreen())
        put(plot::Window{window});
}

void Plotter::Moffst(double x, double y) {
    if (!onScreen())
        put(plot::OriginShift{{x, y}});
}

PlotPoint Plotter::Mwtran(double x, double y) const {
    const PlotPoint offset = PlotPoint{x, y} - world_.centre();
    // Turns the point back by the rotation that `step` and `Mcirc` will apply. The two cancel, so
    // a world point lands on the same spot of the page however the frame is turned.
    return Mtrwin(viewport_.centre() + PlotPoint{offset.x * scale_.x, offset.y * scale_.y}, rotation_);
}

PlotPoint Plotter::worldAtPixel(int x, int y) const {
    // Undoes the scaling of `Mwtran`. Rotation needs no undoing, since it cancels out for world
    // points.
    const PlotPoint offset = screen_.pointAtPixel(x, y) - viewport_.centre();
    return world_.centre() + PlotPoint{offset.x / scale_.x, offset.y / scale_.y};
}

PlotPoint Plotter::worldPerPixel() const {
    const PlotPoint diagonal = worldAtPixel(1, 1) - worldAtPixel(0, 0);
    // Pixel rows run downwards while y grows upwards, so the y difference is normally negative.
    // With one pixel to the unit and a scale of 2, (0.5, -0.5) becomes (0.5, 0.5).
    return {std::abs(diagonal.x), std::abs(diagonal.y)};
}

void Plotter::Mpen(int pen) {
    // A record is sent only when the pen changes, which keeps repeated `Mw` calls from filling the
    // drawing with equal records.
    if (std::exchange(pen_, pen) != pen)
        put(plot::Pen{pen});
}

void Plotter::Mltype(int lineType) {
    if (std::exchange(lineType_, lineType) != lineType)
        put(plot::LineType{lineType});
}

void Plotter::Msetco(int colourIndex) {
    if (onScreen())
        put(plot::Colour{colourIndex});
}

void Plotter::Msetfa_colour(int colourNumber) {
    if (!onScreen())
        put(plot::Colour{colourNumber});
}

void Plotter::selectColour(int colourIndex) {
    // The screen takes the index itself, a metafile the colour number looked up for it.
    put(plot::Colour{onScreen() ? colourIndex : settings_.colour(colourIndex)});
}

void Plotter::Mcsize(double width, double height, double angle) {
    // Keeps the size without the factor, so that `Msetwi` can send it again without applying the
    // factor twice.
    characterSize_ = {width, height};
    put(plot::CharacterSize{characterFactor_ * width, characterFactor_ * height, rotation_ + angle});
}

void Plotter::Mcmasz(bool scaled) {
    if (onScreen()) {
        characterFactor_ = screenCharacterSize / unitsPerCharacterSize;
        return;
    }
    const double longerSide = std::max(area_.width(), area_.height());
    // Only the factor changes here; texts take it up at the next `Mcsize`. For a picture 240 units
    // wide, a scaled character of size 1 stands for 2.4 units.
    characterFactor_ = scaled ? longerSide / charactersPerPicture / unitsPerCharacterSize : 1;
    put(plot::SizeMode{scaled ? 1 : 0});
}

void Plotter::Msetwi(double angle) {
    rotation_ = angle;
    // Sends the size again because the text direction includes the rotation. The angle given to an
    // earlier `Mcsize` is not kept: texts now run along the turned frame.
    Mcsize(characterSize_.x, characterSize_.y, 0);
}

void Plotter::step(plot::Trace trace, bool relative, double x, double y) {
    put(plot::Step{trace, relative, rotated(PlotPoint{x, y}, rotation_)});
}

void Plotter::Mmove(double x, double y) {
    step(plot::Trace::Move, false, x, y);
}

void Plotter::Mplot(double x, double y) {
    step(plot::Trace::Draw, false, x, y);
}

void Plotter::Mimove(double dx, double dy) {
    step(plot::Trace::Move, true, dx, dy);
}

void Plotter::Miplot(double dx, double dy) {
    step(plot::Trace::Draw, true, dx, dy);
}

void Plotter::Mline(std::span<const PlotPoint> points) {
    plot::Trace trace = plot::Trace::Move;
    // The first point is a move and the later ones are draws. A single point only moves the pen,
    // and an empty list sends nothing.
    for (const PlotPoint point : points)
        step(std::exchange(trace, plot::Trace::Draw), false, point.x, point.y);
}

void Plotter::Mbox(double x, double y, double width, double height, double angle) {
    Mmove(x, y);
    // The corner is placed in the outer frame, then the sides are drawn as displacements in the
    // turned one. Setting `rotation_` directly, not through `Msetwi`, leaves the text direction
    // alone. The pen ends at the corner again.
    const double outer = std::exchange(rotation_, rotation_ + angle);
    Miplot(width, 0);
    Miplot(0, height);
    Miplot(-width, 0);
    Miplot(0, -height);
    rotation_ = outer;
}

void Plotter::Mcirc(double stepDegrees, double x, double y, double rx, double ry, double start, double sweep,
                    double rotation) {
    // Only the centre is turned here; the tilt of the axes travels in the record, in degrees.
    put(plot::Arc{stepDegrees, rotated(PlotPoint{x, y}, rotation_), rx, ry, start, sweep,
                  toDegrees(rotation + rotation_)});
}

void Plotter::Mcplot(std::string_view text) {
    if (text.empty())
        return;
    // Any text that is not empty switches to solid lines, and that line type stays. Text of blanks
    // and NULs does this too but sends no text record.
    Mltype(1);
    if (std::ranges::any_of(text, [](char character) { return character != ' ' && character != '\0'; }))
        put(plot::Text{std::string(text)});
}

void Plotter::Mwline(int pen, int lineType, double x1, double y1, double x2, double y2) {
    const PlotPoint ends[] = {{x1, y1}, {x2, y2}};
    Mwpoly(pen, lineType, ends);
}

void Plotter::Mwpoly(int pen, int lineType, std::span<const PlotPoint> points) {
    Mpen(pen);
    Mltype(lineType);
    std::vector<PlotPoint> converted;
    for (const PlotPoint point : points)
        converted.push_back(Mwtran(point.x, point.y));
    Mline(converted);
}

void Plotter::Mwbox(int pen, int lineType, double x, double y, double width, double height, double angle) {
    Mpen(pen);
    Mltype(lineType);
    const PlotPoint corner = Mwtran(x, y);
    Mbox(corner.x, corner.y, width * scale_.x, height * scale_.y, angle);
}

void Plotter::Mwcirc(int pen, int lineType, double stepDegrees, double x, double y, double rx, double ry, double start,
                     double sweep, double rotation) {
    Mpen(pen);
    Mltype(lineType);
    const PlotPoint centre = Mwtran(x, y);
    // Each radius takes the scale of its own axis, so with scales 2 and 3 a circle of radius 1
    // becomes an ellipse of 2 by 3.
    Mcirc(stepDegrees, centre.x, centre.y, rx * scale_.x, ry * scale_.y, start, sweep, rotation);
}

void Plotter::Mwmopl_move(double x, double y) {
    const PlotPoint point = Mwtran(x, y);
    Mmove(point.x, point.y);
}

void Plotter::Mwmopl_draw(double x, double y) {
    const PlotPoint point = Mwtran(x, y);
    Mplot(point.x, point.y);
}

void Plotter::Mwmopl_moveRel(double dx, double dy) {
    // A displacement is only scaled; the centres that `Mwtran` uses play no part in it.
    Mimove(dx * scale_.x, dy * scale_.y);
}

void Plotter::Mwmopl_drawRel(double dx, double dy) {
    Miplot(dx * scale_.x, dy * scale_.y);
}

} // namespace vx
