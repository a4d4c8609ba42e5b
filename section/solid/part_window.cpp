// The parts of the part window that all shapes share.
#include "section/solid/part_window.h"

#include "framework/masks/help_boxes.h"
#include "section/draw/panel.h"
#include "section/solid/part_picture.h"
#include "section/solid/shape_table.h"

namespace vx {

// Reads the part as it stands, so a typed value must be stored in it before the call. The panel is
// cleared before the new picture is drawn.
void PartWindow::redraw() const {
    clearPanel(console, {5, 40}, {20, 69});
    drawPartPicture(console.plotter(), Winini(39, 13, 5, 4, ViewportKind::Mask), part, unit);
}

// The button keeps a pointer to this window, which must therefore outlive the form that holds the
// button.
Button PartWindow::redrawButton() const {
    return {.cell = {footRow, 60}, .label = texts.redrawLabel, .hotPosition = 2, .press = [this] {
                redraw();
                return Next::stay();
            }};
}

NumberField PartWindow::lengthField(Cell cell) const {
    return {.cell = cell, .format = std::string(lengthFieldFormat(unit)), .help = {describe(part.shape).help}};
}

// The message's value is its help number; only coinciding points pass two point numbers along.
void showComplaint(Console& console, const PartComplaint& complaint) {
    const int message = static_cast<int>(complaint.message);
    if (complaint.message == SolidMessage::PointsCoincide)
        help3(console, message, {{21, 40}, complaint.firstPoint}, {{22, 40}, complaint.secondPoint});
    else
        Pomoc_help(console, message);
}

} // namespace vx
