// Lays the diagrams of a picture out, and draws them.
#include "programs/results/pictures/picture_frame.h"

#include "base/format.h"
#include "section/draw/picture.h"
#include "section/solid/dimension_chains.h"
#include "section/solid/section_picture.h"

#include <array>
#include <utility>

namespace vx {
namespace {

// In plot units.
constexpr double axesReach = 9;       ///< of the arrows and their letters, from the centroid
constexpr double gap = 6;             ///< between the two copies, and above a scale bar
constexpr double labelHalfLength = 9; ///< of a scale bar's number
constexpr double labelDistance = 5;   ///< from the bar to the number's baseline
constexpr double letterSize = 2.6;

Box shifted(const Box& box, double byY) {
    return {box.min + Point{byY, 0}, box.max + Point{byY, 0}};
}

/// The box around the lines and the section of a copy.
Box coveredBy(const Diagram& diagram, const resultPicture& picture) {
    Box box = diagram.extent();
    box.include(Point{});
    if (picture.overlay)
        box.include(picture.overlay->extent());
    return box;
}

/// Opens the metafile with a window that holds the diagrams side by side.
void openPicture(Plotter& plotter, const resultPicture& picture, const std::string& path) {
    Box window = picture.layout.window;
    const Box left = shifted(coveredBy(picture.diagrams.front(), picture), picture.layout.leftCentre);
    const Box right = coveredBy(picture.diagrams.back(), picture);
    window.include(left);
    window.include(shifted(right, std::max(picture.layout.rightCentre, left.max.y - right.min.y)));
    Fenster(plotter, Winini(0, 0, picture.size.freeRows, 0, ViewportKind::List), pictureBox(window), ChainRoom::None,
            path);
    if (picture.layout.descent != 0)
        plotter.Moffst(0, -picture.layout.descent * windowOffset(plotter).y);
}

/// Where a copy's drawing ends at the right and at the bottom, axes and dimensions included.
Point farCorner(const Box& covered, const resultPicture& picture, double unit) {
    const double chains = picture.overlay ? 2 * chainSpacing * unit : 0;
    return {std::max(covered.max.y + chains, axesReach * unit), std::max(covered.max.z + chains, axesReach * unit)};
}

void drawLines(Plotter& plotter, const Diagram& diagram, Point centre) {
    std::optional<Colour> colour;
    for (DiagramLine line : diagram.lines) {
        if (std::exchange(colour, line.stroke.colour) != line.stroke.colour)
            Qs_zeihl_pen(plotter, line.stroke.colour);
        for (Point& point : line.points)
            point += centre;
        drawPolyline(plotter, line.stroke.pen, line.points);
    }
}

/// The box around a bar from the origin, with its ticks and its number; `unit` is the length of a plot unit.
Box extentOf(const ScaleBar& bar, double unit) {
    const Point along = bar.run == Point{} ? Point{1, 0} : bar.run / length(bar.run);
    const Point aside{along.z, -along.y};
    Box box;
    for (const double side : {-1, 1}) {
        for (const Point end : {Point{}, bar.run})
            box.include(end + aside * (side * length(bar.run) / 4));
        for (const double height : {labelDistance, labelDistance + letterSize})
            box.include(bar.run / 2 + (along * (side * labelHalfLength) + aside * height) * unit);
    }
    return box;
}

/// The remark and the scale bar of a diagram, one below the other from their upper left corner on. Returns the y at
/// which they end.
double drawLegend(Plotter& plotter, const Diagram& diagram, Point corner, double unit) {
    Qs_zeihl_pen(plotter, ordinateStroke.colour);
    double end = corner.y;
    if (!diagram.remark.empty()) {
        plotter.Mwmopl_move(corner.y, -corner.z - letterSize * unit);
        plotter.Mcplot(diagram.remark);
        end += static_cast<double>(diagram.remark.size()) * letterSize * unit;
        corner.z += gap * unit;
    }
    if (diagram.bar) {
        const Box box = extentOf(*diagram.bar, unit);
        const Point start = corner - box.min;
        Sxva_scaleBar(plotter, picturePoint(start), picturePoint(start + diagram.bar->run), diagram.bar->value);
        end = std::max(end, corner.y + box.width());
    }
    return end;
}

void drawCopies(Plotter& plotter, const resultPicture& picture) {
    const double unit = 1 / plotter.scale().x;
    double legendTop = 0;
    for (const Diagram& diagram : picture.diagrams)
        legendTop = std::max(legendTop, farCorner(coveredBy(diagram, picture), picture, unit).z + gap * unit);

    Point centre{picture.layout.leftCentre, 0};
    double taken = -std::numeric_limits<double>::infinity();
    for (const Diagram& diagram : picture.diagrams) {
        const Box covered = coveredBy(diagram, picture);
        centre.y = std::max(centre.y, taken + gap * unit - covered.min.y);
        drawLines(plotter, diagram, centre);
        if (const auto& overlay = picture.overlay) {
            Qs_zeihl_pen(plotter, Colour::Text);
            Qs_m2aze_drawSection(plotter, overlay->section, overlay->unit, centre - overlay->centroid,
                                 shifted(covered, centre.y));
        }
        Qs_zeihl_axes(plotter, picturePoint(centre));
        taken = std::max(centre.y + farCorner(covered, picture, unit).y,
                         drawLegend(plotter, diagram, {centre.y + covered.min.y, legendTop}, unit));
        centre.y = picture.layout.rightCentre;
    }
    Qs_zeihl_pen(plotter, Colour::Text);
}

} // namespace

Box SectionOverlay::extent() const {
    const Box box = partExtents(section);
    return {box.min - centroid, box.max - centroid};
}

PictureLayout twoCopies(Box box) {
    box.max.y += box.width();
    return {box, -0.1 * box.width(), 0.6 * box.width()};
}

void printPicture(const PictureOutput& output, const resultPicture& picture) {
    const OutputFile file = output.nextFile();
    openPicture(output.plotter, picture, file.path);
    drawCopies(output.plotter, picture);
    output.plotter.Metend();

    PrintStream& print = output.print;
    print.emptyLine();
    print.Zeilzn(PrintCommand::KeepTogether, picture.size.keptRows);
    if (picture.headingKind == HeadingKind::Record)
        print.Zeilzn(PrintCommand::Heading, 0, picture.heading);
    else
        print.Wprint(picture.heading);
    print.emptyLine();
    print.placePicture(file.name, picture.size.listRows);
}

void showProgress(const PictureOutput& output, const CurrentMask& mask, int actionLine, int detailLine) {
    constexpr int textLength = 25;
    output.progress(mask.msktxt(actionLine).substr(0, textLength), mask.msktxt(detailLine).substr(0, textLength));
}

void Sxva_scaleBar(Plotter& plotter, PlotPoint from, PlotPoint to, double value) {
    const PlotPoint run = to - from;
    const double angle = std::atan2(run.y, run.x);
    const PlotPoint tick = PlotPoint{-run.y, run.x} * 0.25;
    plotter.Mwline(1, 1, from.x, from.y, to.x, to.y);
    for (const PlotPoint end : {from, to})
        plotter.Mwpoly(1, 1, std::array{end - tick, end + tick});

    const PlotPoint middle = (from + to) * 0.5;
    const PlotPoint label =
        plotter.Mwtran(middle.x, middle.y) + rotated(PlotPoint{-labelHalfLength, labelDistance}, angle);
    plotter.Mmove(label.x, label.y);
    plotter.Mcsize(1, 1, angle);
    plotter.Mcplot(formatExponent(value, 7, 1));
    plotter.Mcsize(1, 1, 0);
}

} // namespace vx
