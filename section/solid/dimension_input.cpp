// One input form for the twelve shapes that are given by dimensions, built from the shape table.
#include "framework/masks/masks.h"
#include "framework/screen/drawing.h"
#include "section/solid/part_window.h"
#include "section/solid/shape_table.h"

#include <cmath>

namespace vx {
namespace {

/// The dimension that says which way up a regular polygon stands: 0 on top an edge, 1 a corner.
constexpr int orientation = 3;

void printMaskLine(Console& console, int line, Cell at, int length) {
    Lmprin(console, at, length, msktxt(console, line));
}

void Dic_rech_unitLine(const PartWindow& window) {
    printMaskLine(window.console, 1, {PartWindow::footRow, 13}, 22);
    Lmprin(window.console, {PartWindow::footRow, 32}, 3, window.texts.unitName(window.unit));
}

/// The caption of a shape with a single length: it runs under the field, and ends in the unit.
void printLengthCaption(const PartWindow& window, Cell at, int unitColumn) {
    printMaskLine(window.console, 1, at, 16);
    Lmprin(window.console, {at.row, unitColumn}, 2, window.texts.unitSymbol(window.unit));
}

void printCaptions(const PartWindow& window) {
    Console& console = window.console;
    switch (window.part.shape) {
    case SolidShape::SlabStrip:
        printLengthCaption(window, {11, 19}, 32);
        printMaskLine(console, 1 + static_cast<int>(window.unit), {16, 21}, 7);
        break;
    case SolidShape::Circle:
        printLengthCaption(window, {17, 17}, 29);
        break;
    case SolidShape::RegularPolygon:
        printLengthCaption(window, {18, 18}, 29);
        printMaskLine(console, 2, {7, 13}, 2);
        printMaskLine(console, 3, {7, 19}, 4);
        break;
    default:
        Dic_rech_unitLine(window);
        for (const ShapeField& field : describe(window.part.shape).fields)
            printMaskLine(console, field.dimension + 1, {field.row, field.column - field.labelOffset},
                          field.labelLength);
    }
}

/// Shows the complaint, if there is one, and leads to its field.
Next follow(Console& console, const std::optional<PartComplaint>& complaint) {
    // Without a complaint the form goes on to the next item.
    if (!complaint)
        return Next::forward();
    showComplaint(console, *complaint);
    return Next::item(complaint->field);
}

// Builds the input item for one field of the shape table. Its functions hold references to the
// window and to the table entry, so both must outlive the form.
NumberItem dimensionItem(const PartWindow& window, int index) {
    const std::vector<ShapeField>& fields = describe(window.part.shape).fields;
    const ShapeField& field = fields.at(static_cast<std::size_t>(index));
    const bool isLast = &field == &fields.back();
    // Dimension 1 of a regular polygon is its number of corners. It is shown and stored as typed,
    // since a conversion between length units would change it.
    const bool isCount = window.part.shape == SolidShape::RegularPolygon && field.dimension == 1;

    NumberItem item{.field = window.lengthField({field.row, field.column})};
    if (isCount)
        item.field.format = "f2.0";
    item.value = [&window, &field, isCount] {
        const float stored = window.part.dimension(field.dimension);
        return isCount ? stored : shownLength(stored, window.unit);
    };
    // The typed value goes into a copy of the part, so that `checkField` can judge it together
    // with the other dimensions. Only an accepted copy replaces the part; after a complaint the
    // old value stands. The picture is redrawn once the last field is accepted, not after each
    // one.
    item.commit = [&window, &field, index, isCount, isLast](float typed) {
        SolidPart changed = window.part;
        changed.dimension(field.dimension) = isCount ? typed : storedLength(typed, window.unit);
        const auto complaint = checkField(changed, index);
        if (!complaint) {
            window.part = changed;
            if (isLast)
                window.redraw();
        }
        return follow(window.console, complaint);
    };
    // The table decides where PageUp leads: to the end of the form, which is then checked, or to
    // the page button.
    item.routes = {
        {FieldExit::PageUp, field.pageUp == ShapeField::PageUp::Check ? Next::finish() : Next::pageButton()}};
    return item;
}

/// The radio button for orientation 0 or 1.
Button orientationButton(const PartWindow& window, int choice) {
    // The lambdas capture this reference by reference, which binds them to the part's own value
    // and not to a local. They stay valid after the return, for as long as the part exists.
    float& stored = window.part.dimension(orientation);
    return {.cell = {7 + choice, 23},
            .label = msktxt(window.console, 4 + choice).substr(0, 13),
            .hotPosition = 2,
            .press =
                [&stored, choice] {
                    // The choice is written straight into the part, without the copy and check
                    // that the number fields use.
                    stored = static_cast<float>(choice);
                    return Next::stay();
                },
            .down = [&stored, choice] { return std::lround(stored) == choice; }};
}

} // namespace

void editDimensions(const PartWindow& window) {
    const ShapeDescription& shape = describe(window.part.shape);
    // The mask has to be current before the captions are printed, as their texts come from it.
    rdmsk(window.console, solidMaskFile, shape.mask);
    printCaptions(window);

    // The fields come first, so that a field's number is also its item's.
    Form form{.pageHelp = {shape.help}};
    for (int index = 0; index < std::ssize(shape.fields); ++index)
        form.add(dimensionItem(window, index));
    form.add(window.redrawButton());
    if (window.part.shape == SolidShape::RegularPolygon) {
        // Any other stored value would leave both buttons up, so it becomes 0 and the picture
        // follows. A value such as 0.4 rounds to 0 and is kept as it is.
        if (float& stored = window.part.dimension(orientation); std::round(stored) != 0 && std::round(stored) != 1) {
            stored = 0;
            window.redraw();
        }
        form.add(orientationButton(window, 0));
        form.add(orientationButton(window, 1));
    }
    // Single fields were checked as they were typed; this looks at the part as a whole and leads
    // back to the field that it complains about.
    form.check = [&] { return follow(window.console, checkPart(window.part)); };
    runForm(window.console, form);
}

} // namespace vx
