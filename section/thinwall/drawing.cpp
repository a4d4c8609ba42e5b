// Drawing plates, profiles and their holes.
#include "section/thinwall/drawing.h"

#include "section/draw/panel.h"
#include "section/profiles/sketch.h"
#include "section/thinwall/holes.h"

namespace vx {
namespace {

constexpr Colour holeColour = Colour::FieldEntered;

void drawElement(Plotter& plotter, const ThinElement& element, int platePen) {
    if (element.rolled)
        Pr_x_typ_draw(plotter, Pr_help_profileDims(element.profile), element.placement());
    else
        drawPolyline(plotter, platePen, cornersOf(Dun_stes_extents(element)));
    Qs_zeihl_pen(plotter, holeColour);
    for (const ThinHole& hole : element.holes)
        drawPolyline(plotter, thinPen, holeOutline(element, hole));
    Qs_zeihl_pen(plotter, Colour::Text);
}

/// An arrow from where the positions of a side count, measured from the profile's lower left corner.
struct Reference {
    PlotPoint at;
    Axes axes;
};

std::vector<Reference> references(const ProfileDims& d) {
    using enum Axes;
    const double middle = d.h / 2;
    switch (d.kind) {
    case ShapeKind::I:
        return {{{d.ys, 0}, Horizontal}, {{d.ys, middle}, Vertical}, {{d.ys, d.h}, Horizontal}};
    case ShapeKind::Channel:
        return {{{0, d.h}, Horizontal}, {{0, middle}, Vertical}, {{0, 0}, Horizontal}};
    case ShapeKind::Angle:
        return {{{0, d.h}, Vertical}, {{0, 0}, Horizontal}};
    case ShapeKind::RectangularTube:
        return {{{0, middle}, Vertical},
                {{d.b / 2, 0}, Horizontal},
                {{d.b, middle}, Vertical},
                {{d.b / 2, d.h}, Horizontal}};
    case ShapeKind::T:
        return {{{d.ys, d.h}, Vertical}, {{d.ys, d.h}, Horizontal}};
    case ShapeKind::Z:
        return {{{d.ys, middle}, Vertical}, {{0, d.h}, Horizontal}, {{d.width - d.b, 0}, Horizontal}};
    default:
        return {{{d.ys, d.zs}, Both}};
    }
}

} // namespace

void Dun_vzei_draw(Plotter& plotter, std::span<const ThinElement> elements, SectionMarks marks) {
    const auto [box, drawable] = Dun_vzei_extents(elements);
    if (marks == SectionMarks::Shown) {
        if (box.min.y < 0 && 0 < box.max.y && box.min.z < 0 && 0 < box.max.z)
            Qs_zeihl_axes(plotter);
        Qs_zeihl_centroid(plotter, Dun_vspu(elements));
    }
    if (drawable)
        for (const ThinElement& element : elements)
            drawElement(plotter, element, thinPen);
}

void drawThinPicture(Plotter& plotter, const PictureFrame& frame, std::span<const ThinElement> elements,
                     std::string_view metafile) {
    if (Fenster(plotter, frame, pictureBox(Dun_vzei_extents(elements).box), ChainRoom::None, metafile))
        Dun_vzei_draw(plotter, elements);
}

void drawSectionPanel(Screen& screen, const ThinSection& section) {
    // A wide section is drawn up to the right edge of column 60, and a panel ends near the middle of its last column.
    clearPanel(screen, {4, 3}, {22, 61});
    drawThinPicture(screen.plotter(), Winini(3, 20, 4, 4, ViewportKind::Mask), section.elements());
}

void Dun_wzlo_holePicture(Plotter& plotter, const ThinElement& element) {
    ThinElement shown = element;
    shown.posY = shown.posZ = 0;
    if (shown.rolled)
        shown.angle = 0;
    plotter.Metini({.left = 45, .right = 9, .bottom = 7, .top = 7});
    const PlotBox window = Qs_zeihl_window(plotter, pictureBox(neverFlat(Dun_stes_extents(shown))));
    drawElement(plotter, shown, outlinePen);
    if (!shown.rolled)
        return Qs_zeihl_axes(plotter);
    for (const Reference& reference : references(Pr_help_profileDims(shown.profile)))
        Qs_zeihl_axes(plotter, {window.x1 + reference.at.x, window.y1 + reference.at.y}, reference.axes);
}

} // namespace vx
