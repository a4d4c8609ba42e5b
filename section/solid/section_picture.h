// The picture of a whole solid section: beside a mask's fields, in a list, or under a diagram of results.
#pragma once

#include "framework/plot/plotter.h"
#include "framework/screen/screen.h"
#include "section/draw/picture.h"
#include "section/geometry/length_unit.h"
#include "section/solid/solid_section.h"

namespace vx {

/// The box around all parts and the origin, in section coordinates (`pictureBox` turns it upright). It always has an
/// area: a missing side becomes a fifth of the other, and a section without parts gets 20 x 20 m.
Box Qs_m2aze_extents(const SolidSection& section);

/// The box around the parts alone; empty when there are none.
Box partExtents(const SolidSection& section);

/// Draws the parts and their dimension chains, moved by `shift`, into the open picture. No axes. The chains
/// stay clear of `covered`, the box around a diagram.
void Qs_m2aze_drawSection(Plotter& plotter, const SolidSection& section, LengthUnit unit, Point shift = {},
                          const Box& covered = {});

/// Opens a picture that fits the section, on the screen or as the file `metafile`, and draws the section and the axes.
/// The picture stays open.
void drawSectionPicture(Plotter& plotter, const PictureFrame& frame, const SolidSection& section, LengthUnit unit,
                        std::string_view metafile = {});

/// Clears the panel beside the table of parts, and draws the picture there.
void drawSectionPanel(Screen& screen, const SolidSection& section, LengthUnit unit);

} // namespace vx
