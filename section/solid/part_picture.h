// Drawing one solid part. Every routine takes the place of the part's insertion point, so that it serves the part's
// own picture, the section's, and the shifted copies in the stress pictures alike.
#pragma once

#include "framework/plot/plotter.h"
#include "section/draw/picture.h"
#include "section/geometry/length_unit.h"
#include "section/solid/solid_section.h"

namespace vx {

/// The vertices that the dimension chains measure: the corners, or those of the squares around the circles.
std::vector<Point> chainVertices(const SolidPart& part, Point origin);

/// `box` widened by the part and by the origin of the axes. A box that is a single point becomes a square metre.
Box Dic_deck_partBox(Box box, const SolidPart& part, Point origin);

/// Draws the outline into the open picture; nothing for a part that has no size yet.
void drawPart(Plotter& plotter, const SolidPart& part, Point origin);

/// Opens a screen picture and draws the part alone, with the axes at its insertion point, its dimension chains, and a
/// free polygon's point numbers.
void drawPartPicture(Plotter& plotter, const PictureFrame& frame, const SolidPart& part, LengthUnit unit);

} // namespace vx
