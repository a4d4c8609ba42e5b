// The picture beside the tables of stress points and cut lines: the section, with markers on its points.
#pragma once

#include "framework/fields/console.h"
#include "programs/input/record/section_input.h"

namespace vx {

struct PointPicture {
    Console& console;
    const SectionInput& input;
    int leftColumn;
    double markerSize; ///< in plot units

    /// The cells of the picture, and of the buttons below it.
    CellRect area() const;

    /// Clears the picture and draws the section afresh. The picture stays open for the markers.
    void drawSection() const;
    void drawCross(Point at, Colour colour) const;
    void drawSquare(Point at, Colour colour) const;

    /// The section point that is drawn at a pixel of the window.
    Point pointAt(window::Point pixel) const;
    /// The width and height of a pixel in the section.
    Point pixelSize() const;
};

} // namespace vx
