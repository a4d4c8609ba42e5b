// Lays the diagrams of a picture out, and draws them.
#include "programs/results/pictures/picture_frame.h"

#include "base/format.h"
#include "section/draw/picture.h"
#include "section/geometry/outline.h"
#include "section/solid/dimension_chains.h"
#include "section/solid/section_picture.h"

#include <array>
#include <ranges>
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

/// The box around the remark when its upper left corner lies at `corner`.
Box remarkBox(const std::string& remark, Point corner, double unit) {
    return {corner, corner + Point{static_cast<double>(remark.size()), 1} * (letterSize * unit)};
}

void drawRemark(Plotter& plotter, const std::string& remark, Point corner, double unit) {
    plotter.Mwmopl_move(corner.y, -corner.z - letterSize * unit);
    plotter.Mcplot(remark);
}

void drawBar(Plotter& plotter, const ScaleBar& bar, Point start) {
    Sxva_scaleBar(plotter, picturePoint(start), picturePoint(start + bar.run), bar.value);
}

/// The remark and the scale bar of a diagram, one below the other from their upper left corner on. Returns the y at
/// which they end.
double drawLegend(Plotter& plotter, const Diagram& diagram, Point corner, double unit) {
    Qs_zeihl_pen(plotter, ordinateStroke.colour);
    double end = corner.y;
    if (!diagram.remark.empty()) {
        drawRemark(plotter, diagram.remark, corner, unit);
        end = remarkBox(diagram.remark, corner, unit).max.y;
        corner.z += gap * unit;
    }
    if (diagram.bar) {
        const Box box = extentOf(*diagram.bar, unit);
        drawBar(plotter, *diagram.bar, corner - box.min);
        end = std::max(end, corner.y + box.width());
    }
    return end;
}

/// A convex piece of a drawing: a segment, or the corners of a rectangle, in order.
using Piece = std::vector<Point>;

/// Whether two convex pieces have a point in common: no axis, of theirs or of the picture, separates them.
bool meet(const Piece& a, const Piece& b) {
    std::vector<Point> axes{{1, 0}, {0, 1}};
    for (const Piece* piece : {&a, &b})
        for (std::size_t i = 0; i + 1 < piece->size(); ++i) {
            const Point edge = (*piece)[i + 1] - (*piece)[i];
            axes.push_back({-edge.z, edge.y});
        }
    const auto range = [](const Piece& piece, Point axis) {
        const auto [low, high] =
            std::ranges::minmax(piece | std::views::transform([&](Point p) { return dot(p, axis); }));
        return std::pair{low, high};
    };
    return std::ranges::none_of(axes, [&](Point axis) {
        const auto [lowA, highA] = range(a, axis);
        const auto [lowB, highB] = range(b, axis);
        return highA < lowB || highB < lowA;
    });
}

/// The rectangle along a bar from `start` that holds it, its ticks and its number, and `margin` around them.
Piece barPiece(const ScaleBar& bar, Point start, double unit, double margin) {
    const double reach = length(bar.run);
    const Point along = bar.run == Point{} ? Point{1, 0} : bar.run / reach;
    const Point aside{along.z, -along.y};
    const double first = std::min(0.0, reach / 2 - labelHalfLength * unit) - margin;
    const double last = std::max(reach, reach / 2 + labelHalfLength * unit) + margin;
    const double below = -reach / 4 - margin;
    const double above = std::max(reach / 4, (labelDistance + letterSize) * unit) + margin;
    const auto at = [&](double u, double v) { return start + along * u + aside * v; };
    return {at(first, below), at(last, below), at(last, above), at(first, above)};
}

/// Where a legend stands as planned: its bar from `start`, its remark below that.
struct PlannedLegend {
    std::vector<Piece> pieces; ///< with a margin
    std::optional<Point> remarkCorner;

    PlannedLegend(const Diagram& diagram, Point start, double unit) {
        const double margin = gap / 2 * unit;
        double below = start.z;
        if (diagram.bar) {
            pieces.push_back(barPiece(*diagram.bar, start, unit, margin));
            below = start.z + extentOf(*diagram.bar, unit).max.z;
        }
        if (!diagram.remark.empty()) {
            remarkCorner = Point{start.y, below + gap * unit};
            pieces.push_back(cornersOf(remarkBox(diagram.remark, *remarkCorner, unit).grownBy(margin)));
        }
    }
};

/// The pieces of what a copy draws, from its centroid: each line, the section with its dimension chains, the axes.
std::vector<Piece> inkOf(const Diagram& diagram, const resultPicture& picture, double unit) {
    std::vector<Piece> ink;
    for (const DiagramLine& line : diagram.lines)
        for (std::size_t i = 0; i + 1 < line.points.size(); ++i)
            ink.push_back({line.points[i], line.points[i + 1]});
    if (const auto& overlay = picture.overlay) {
        const Box covered = coveredBy(diagram, picture);
        const Box section = overlay->extent();
        const double chains = 2 * chainSpacing * unit;
        ink.push_back(cornersOf(section));
        ink.push_back(cornersOf({{section.min.y, covered.max.z}, {section.max.y, covered.max.z + chains}}));
        ink.push_back(cornersOf({{covered.max.y, section.min.z}, {covered.max.y + chains, section.max.z}}));
    }
    ink.push_back(cornersOf({{}, Point{axesReach, axesReach} * unit}));
    return ink;
}

double centreOf(const PictureLayout& layout, std::size_t side) {
    return side == 0 ? layout.leftCentre : layout.rightCentre;
}

/// Whether the copies, their dimensions and their legends stand clear of each other where the layout plans them.
bool fitsAsPlanned(const resultPicture& picture, double unit) {
    const PictureLayout& layout = picture.layout;
    std::vector<Piece> ink;
    std::vector<Box> copies;
    std::vector<PlannedLegend> legends;
    for (std::size_t side = 0; side < picture.diagrams.size(); ++side) {
        const Diagram& diagram = picture.diagrams[side];
        const Point centre{centreOf(layout, side), 0};
        for (Piece& piece : inkOf(diagram, picture, unit)) {
            for (Point& point : piece)
                point += centre;
            ink.push_back(std::move(piece));
        }
        const Box covered = coveredBy(diagram, picture);
        copies.push_back(shifted({covered.min, farCorner(covered, picture, unit)}, centre.y));
        legends.emplace_back(diagram, layout.barStarts[side], unit);
    }
    if (copies.size() == 2 && copies[0].meets(copies[1]))
        return false;
    const auto meetsAny = [](const Piece& piece, const std::vector<Piece>& others) {
        return std::ranges::any_of(others, [&](const Piece& other) { return meet(piece, other); });
    };
    for (std::size_t side = 0; side < legends.size(); ++side)
        for (const Piece& piece : legends[side].pieces)
            if (meetsAny(piece, ink) || (side + 1 < legends.size() && meetsAny(piece, legends[side + 1].pieces)))
                return false;
    return true;
}

/// The lines of a diagram, the section over them and the axes.
void drawCopy(Plotter& plotter, const Diagram& diagram, const resultPicture& picture, Point centre) {
    drawLines(plotter, diagram, centre);
    if (const auto& overlay = picture.overlay) {
        Qs_zeihl_pen(plotter, Colour::Text);
        Qs_m2aze_drawSection(plotter, overlay->section, overlay->unit, centre - overlay->centroid,
                             shifted(coveredBy(diagram, picture), centre.y));
    }
    Qs_zeihl_axes(plotter, picturePoint(centre));
}

void drawAsPlanned(Plotter& plotter, const resultPicture& picture, double unit) {
    for (std::size_t side = 0; side < picture.diagrams.size(); ++side) {
        const Diagram& diagram = picture.diagrams[side];
        drawCopy(plotter, diagram, picture, {centreOf(picture.layout, side), 0});
        const Point start = picture.layout.barStarts[side];
        Qs_zeihl_pen(plotter, ordinateStroke.colour);
        if (diagram.bar)
            drawBar(plotter, *diagram.bar, start);
        if (const auto corner = PlannedLegend(diagram, start, unit).remarkCorner)
            drawRemark(plotter, diagram.remark, *corner, unit);
    }
}

/// The right copy as far right as it needs, and the legends below the lowest drawing.
void drawApart(Plotter& plotter, const resultPicture& picture, double unit) {
    double legendTop = 0;
    for (const Diagram& diagram : picture.diagrams)
        legendTop = std::max(legendTop, farCorner(coveredBy(diagram, picture), picture, unit).z + gap * unit);

    Point centre{picture.layout.leftCentre, 0};
    double taken = -std::numeric_limits<double>::infinity();
    for (const Diagram& diagram : picture.diagrams) {
        const Box covered = coveredBy(diagram, picture);
        centre.y = std::max(centre.y, taken + gap * unit - covered.min.y);
        drawCopy(plotter, diagram, picture, centre);
        taken = std::max(centre.y + farCorner(covered, picture, unit).y,
                         drawLegend(plotter, diagram, {centre.y + covered.min.y, legendTop}, unit));
        centre.y = picture.layout.rightCentre;
    }
}

void drawCopies(Plotter& plotter, const resultPicture& picture) {
    const double unit = 1 / plotter.scale().x;
    if (fitsAsPlanned(picture, unit))
        drawAsPlanned(plotter, picture, unit);
    else
        drawApart(plotter, picture, unit);
    Qs_zeihl_pen(plotter, Colour::Text);
}

} // namespace

Box SectionOverlay::extent() const {
    const Box box = partExtents(section);
    return {box.min - centroid, box.max - centroid};
}

PictureLayout twoCopies(Box box, double barLevel) {
    box.max.y += box.width();
    const double width = box.width();
    const double barZ = box.max.z - barLevel * box.height();
    return {.window = box,
            .leftCentre = -0.1 * width,
            .rightCentre = 0.6 * width,
            .barStarts = std::array{Point{box.min.y - 0.08 * width, barZ}, Point{box.min.y + 0.62 * width, barZ}}};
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
