// The frame of the part window, and the section check with its messages.
#include "section/solid/solid_input.h"

#include "framework/masks/masks.h"
#include "framework/screen/frames.h"
#include "framework/screen/saved_screen.h"
#include "section/draw/notices.h"
#include "section/draw/picture.h"
#include "section/solid/part_window.h"
#include "section/solid/section_check.h"

namespace vx {
namespace {

constexpr int partsTableMask = 22;
constexpr int windowMask = 23;

} // namespace

void Dic_fens(Console& console, SolidPart& part, int number, LengthUnit unit) {
    const auto image = Sarewin(console);
    Lmfens(console, {.row = 4, .column = 9, .rows = 19, .columns = 63});
    rdmsk(console, solidMaskFile, windowMask);
    Lmtief(console, {PartWindow::footRow, 41}, 18, " QS-nummer :   " + Qs_zeihl_int2Text(number));
    console.maskState().mode = MaskMode::Normal;

    const PartWindow window{console, part, unit};
    window.redraw();
    // A free polygon has points instead of dimensions, and its entry in the shape table has no
    // fields to edit, so it takes a separate input routine.
    if (part.shape == SolidShape::FreePolygon)
        Dic_poly_input(window);
    else
        editDimensions(window);
    // Mask 23 was loaded for the window, so the mask of the table of parts has to be made current
    // again before the caller goes on.
    rdmsk(console, solidMaskFile, partsTableMask);
}

std::optional<int> Qs_m2aze_checkParts(Console& console, const SolidSection& section) {
    int number = 0;
    for (const SolidPart& part : section.parts) {
        // Counting up before the check makes the result start at 1: a fault in the third part
        // returns 3.
        ++number;
        // Returning at the first unsound part also keeps the precondition of `checkArrangement`,
        // which expects every part to be sound by itself.
        if (const auto complaint = checkPart(part)) {
            showComplaint(console, *complaint);
            return number;
        }
    }
    showCheckNotice(console, static_cast<int>(SolidMessage::Checking));
    const auto complaint = checkArrangement(section);
    if (!complaint)
        return std::nullopt;
    showComplaint(console, {complaint->message});
    return complaint->part;
}

} // namespace vx
