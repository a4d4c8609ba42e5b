// The inside of the part window: fields or a table of points on the left, the live picture on the right.
#pragma once

#include "framework/fields/form.h"
#include "section/solid/input_texts.h"
#include "section/solid/part_check.h"

namespace vx {

/// What both kinds of part input work with.
struct PartWindow {
    /// Holds the unit caption, the part's number and the buttons.
    static constexpr int footRow = 21;

    Console& console;
    SolidPart& part;
    LengthUnit unit;
    SolidInputTexts texts = solidInputTexts();

    /// Draws the picture of the part afresh.
    void redraw() const;
    Button redrawButton() const;
    /// An empty field for a length.
    NumberField lengthField(Cell cell) const;
};

/// Shows the complaint's message and waits until the user has seen it.
void showComplaint(Console& console, const PartComplaint& complaint);

/// The input of every shape that is given by dimensions.
void editDimensions(const PartWindow& window);

/// The input of a free polygon.
void Dic_poly_input(const PartWindow& window);

} // namespace vx
