// Clearing the place of a picture.
#include "section/draw/panel.h"

#include "framework/screen/drawing.h"

namespace vx {

// Paints the cell range in the background colour, widened on all four sides by a margin that is
// scaled to the screen's geometry.
void clearPanel(Screen& screen, Cell first, Cell last) {
    const ScreenGeometry& geometry = screen.geometry();
    const PixelOffsets margin{geometry.dostoqw_scaleX(-4), geometry.dostoqw_scaleY(-5), geometry.dostoqw_scaleX(2),
                              geometry.dostoqw_scaleY(6)};
    Lmumra(screen, first, last, margin, Colour::Background, RectStyle::Filled);
}

} // namespace vx
