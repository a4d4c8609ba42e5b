// The icons of the solid shapes. Pictograms are in plot units from the icon's origin, with the vertical axis upwards.
#include "programs/input/shape_icons.h"

#include "framework/screen/drawing.h"
#include "section/draw/picture.h"

#include <numbers>

namespace vx {
namespace {

// Draws the row of shape buttons and finds the shape under a cell. `cellsOf` gives the place of a
// button to both the drawing and the hit test, so the two cannot drift apart. A button is drawn in
// two layers: the face in screen coordinates, then the pictogram, the insertion cross and the type
// code in plot units. The value of a `SolidShape` is at once the index into the pictograms, the
// position in the row and the number shown, so the table must keep the order of the enumeration.
// `pressed_` holds the one pressed icon, so a change redraws at most two.
constexpr int iconRow = 21;
constexpr int iconRows = 4;
constexpr int iconColumns = 6;
constexpr PlotMargins iconMargins{.bottom = 1.4, .top = 20.8};
// Half the width of the cross that marks the insertion point.
constexpr double crossArm = 0.8;

constexpr PlotPoint topLeft{3, 16};
constexpr PlotPoint centre{7.5, 11.5};

// The corners are listed without repeating the first one. They may be empty just for the circle
// and the ring, which `drawOutline` finishes before it touches the list.
struct Pictogram {
    double left; ///< of the icon's origin
    std::vector<PlotPoint> corners;
    PlotPoint insertion = topLeft;
};

// clang-format off
const std::array<Pictogram, compute::solidShapeCount> pictograms{{
    {4.625,   {{6, 4}, {10, 7}, {10, 10}, {12, 14}, {7, 16}, {3, 10}}},
    {22.925,  {{2, 9}, {12, 9}, {12, 13}, {2, 13}}, {2, 13}},
    {39.325,  {{5, 7}, {11, 7}, {11, 16}, {5, 16}}, {5, 16}},
    {57.525,  {{6.5, 5}, {9, 5}, {9, 12}, {12, 12}, {12, 16}, {3, 16}, {3, 12}, {6.5, 12}}},
    {75.925,  {{3, 5.5}, {12, 5.5}, {12, 9}, {9, 9}, {9, 16}, {6.5, 16}, {6.5, 9}, {3, 9}}},
    {94.125,  {{4.5, 5.5}, {11, 5.5}, {11, 8}, {9, 8}, {9, 12}, {12, 12}, {12, 16}, {3, 16}, {3, 12}, {6.5, 12},
               {6.5, 8}, {4.5, 8}}},
    {112.125, {}, centre},
    {130.225, {}, centre},
    {148.525, {{6, 5.5}, {12, 5.5}, {12, 16}, {6, 16}, {6, 12}, {3, 12}, {3, 8}, {6, 8}}},
    {166.725, {{3, 5.5}, {10, 5.5}, {10, 9}, {12, 9}, {12, 11}, {10, 11}, {10, 16}, {3, 16}}},
    {185.125, {{4.5, 5.5}, {10, 5.5}, {10, 7}, {12, 7}, {12, 10}, {10, 10}, {10, 16}, {4.5, 16}, {4.5, 12}, {3, 12},
               {3, 9}, {4.5, 9}}},
    {203.425, {{6, 5.5}, {9, 5.5}, {9, 6.5}, {12.5, 6.5}, {12.5, 9}, {9, 9}, {9, 11}, {11, 11}, {11, 13.5}, {9, 13.5},
               {9, 16}, {6, 16}, {6, 14.5}, {3, 14.5}, {3, 11}, {6, 11}, {6, 9}, {4, 9}, {4, 6.5}, {6, 6.5}}},
    {221.825, {{7.5, 7}, {12, 9}, {12, 14}, {7.5, 16}, {3, 14}, {3, 9}}, centre},
}};
// clang-format on

CellRect cellsOf(SolidShape shape) {
    // The buttons adjoin without a gap: code 3 starts in column 2 + 6 * 3 = 20 and ends in column
    // 25, and code 4 starts in column 26.
    return {iconRow, 2 + iconColumns * static_cast<int>(shape), iconRows, iconColumns};
}

void drawFace(Screen& screen, SolidShape shape, bool pressed) {
    window::Rect box = screen.geometry().Lmxypi(cellsOf(shape));
    box.top += screen.geometry().dostoqw_scaleY(6);
    box.bottom -= screen.geometry().dostoqw_scaleY(2);
    eboxf(screen, box, pressed ? Colour::PressedFace : Colour::ButtonFace);
    Lmline(screen, box, Colour::Text);
    const window::Rect face{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    Lmline(screen, face, Colour::BevelDark);
    // The dark frame is already complete. A raised button gets its top and left edges painted over
    // in light; a pressed one stays dark all round.
    if (!pressed) {
        Lmline(screen, {face.left, face.top}, {face.right, face.top}, Colour::BevelLight);
        Lmline(screen, {face.left, face.top}, {face.left, face.bottom}, Colour::BevelLight);
    }
}

// The points come by value, since they are shifted in place and the pictogram table must stay
// unshifted.
void drawLines(Plotter& plotter, PlotPoint origin, std::vector<PlotPoint> points) {
    for (PlotPoint& point : points)
        point = {origin.x + point.x, origin.y + point.y};
    plotter.Mline(points);
}

void drawOutline(Plotter& plotter, PlotPoint origin, SolidShape shape, std::vector<PlotPoint> corners) {
    const auto circle = [&](double radius) {
        plotter.Mcirc(10, origin.x + centre.x, origin.y + centre.y, radius, radius, 0, 2 * std::numbers::pi);
    };
    plotter.Mpen(outlinePen);
    if (shape == SolidShape::Circle)
        return circle(4.5);
    // The inner circle gets the outline pen and the outer one the thin pen.
    if (shape == SolidShape::Ring) {
        circle(3);
        plotter.Mpen(thinPen);
        return circle(4.5);
    }
    // The two long edges are drawn with the outline pen. The code then goes on to the closed
    // contour below with the thin pen, so the ends appear thin.
    if (shape == SolidShape::SlabStrip) { // its ends are only cuts
        drawLines(plotter, origin, {corners[0], corners[1]});
        drawLines(plotter, origin, {corners[2], corners[3]});
        plotter.Mpen(thinPen);
    }
    // Repeating the first corner closes the polygon.
    corners.push_back(corners.front());
    drawLines(plotter, origin, corners);
}

} // namespace

// `pressed_` stays empty here, so the first highlight has no icon to raise.
ShapeIcons::ShapeIcons(Screen& screen) : screen_(screen) {
    for (int code = 0; code < compute::solidShapeCount; ++code)
        Qs_kn1_drawIcon(static_cast<SolidShape>(code), false);
}

void ShapeIcons::Qs_kn1_highlight(SolidShape shape) {
    if (pressed_ == shape)
        return;
    if (pressed_)
        Qs_kn1_drawIcon(*pressed_, false);
    Qs_kn1_drawIcon(shape, true);
    pressed_ = shape;
}

// It works from the cell grid alone and needs no drawn icons. A cell outside the row gives an
// empty result.
std::optional<SolidShape> ShapeIcons::shapeAt(Cell cell) {
    for (int code = 0; code < compute::solidShapeCount; ++code)
        if (const auto shape = static_cast<SolidShape>(code); cellsOf(shape).contains(cell))
            return shape;
    return std::nullopt;
}

void ShapeIcons::Qs_kn1_drawIcon(SolidShape shape, bool pressed) {
    // `at` throws for a value without a pictogram, before anything is drawn.
    const auto& [left, corners, insertion] = pictograms.at(static_cast<std::size_t>(shape));
    drawFace(screen_, shape, pressed);
    Plotter& plotter = screen_.plotter();
    plotter.Metini(iconMargins);
    Qs_zeihl_pen(plotter, pressed ? Colour::Emphasis : Colour::ButtonText);
    // The icons stand where the page puts them across the whole grid, and are drawn in its one scale.
    const PlotBox& row = plotter.area();
    // Only the centre is scaled to the width of the row, as (left + 7.5) / `plotPageWidth`. The
    // 7.5 is then taken off unscaled, so the pictogram keeps its own size and still sits in the
    // middle of its button.
    const double middle = row.x1 + (left + centre.x) * row.width() / plotPageWidth;
    // A pressed pictogram moves one unit to the right.
    const PlotPoint origin{middle - centre.x + (pressed ? 1 : 0), row.y1};
    plotter.Mcsize(1, 1, 0);
    drawOutline(plotter, origin, shape, corners);

    plotter.Mpen(thinPen);
    // For the insertion point (3, 16) the first stroke runs from (2.2, 15.2) to (3.8, 16.8), and
    // the second crosses it there.
    const auto [x, y] = insertion;
    drawLines(plotter, origin, {{x - crossArm, y - crossArm}, {x + crossArm, y + crossArm}});
    drawLines(plotter, origin, {{x - crossArm, y + crossArm}, {x + crossArm, y - crossArm}});
    plotter.Mmove(origin.x + 2, origin.y + 2);
    plotter.Mcplot(std::to_string(static_cast<int>(shape)));
}

} // namespace vx
