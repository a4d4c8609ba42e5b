// Extents and picture of a solid section.
#include "section/solid/section_picture.h"

#include "section/draw/panel.h"
#include "section/geometry/outline.h"
#include "section/solid/dimension_chains.h"
#include "section/solid/part_picture.h"

namespace vx {

// One box is threaded through the parts: each call takes the box so far and returns the next one.
// `neverFlat` comes last because only the finished box shows whether a side is missing.
Box Qs_m2aze_extents(const SolidSection& section) {
    Box box;
    for (const SolidPart& part : section.parts)
        box = Dic_deck_partBox(box, part, part.insertion.point());
    return neverFlat(box);
}

Box partExtents(const SolidSection& section) {
    Box box;
    for (const SolidPart& part : section.parts)
        box.include(boundingBox(chainVertices(part, part.insertion.point())));
    return box;
}

void Qs_m2aze_drawSection(Plotter& plotter, const SolidSection& section, LengthUnit unit, Point shift,
                          const Box& covered) {
    // The chain vertices of all parts go into one list, so the dimension chains are drawn once for
    // the whole section, after the last part.
    std::vector<Point> vertices;
    for (const SolidPart& part : section.parts) {
        // The outline and the chain vertices both start from this shifted origin; shifting only
        // one of them would leave the chains beside the wrong place.
        const Point origin = part.insertion.point() + shift;
        drawPart(plotter, part, origin);
        const std::vector<Point> ofPart = chainVertices(part, origin);
        vertices.insert(vertices.end(), ofPart.begin(), ofPart.end());
    }
    dic_mass_draw(plotter, vertices, unit, covered);
}

void drawSectionPicture(Plotter& plotter, const PictureFrame& frame, const SolidSection& section, LengthUnit unit,
                        std::string_view metafile) {
    // When no picture opens, nothing may be drawn, not even the axes.
    if (!Fenster(plotter, frame, pictureBox(Qs_m2aze_extents(section)), ChainRoom::Reserved, metafile))
        return;
    Qs_m2aze_drawSection(plotter, section, unit);
    Qs_zeihl_axes(plotter);
}

void drawSectionPanel(Screen& screen, const SolidSection& section, LengthUnit unit) {
    clearPanel(screen, {2, 38}, {19, 77});
    drawSectionPicture(screen.plotter(), Winini(37, 2, 6, 2, ViewportKind::Mask), section, unit);
}

} // namespace vx
