// Pictures of thin-walled sections. All three kinds are lists of elements, and are drawn alike.
#pragma once

#include "framework/screen/screen.h"
#include "section/draw/picture.h"
#include "section/thinwall/thin_section.h"

namespace vx {

/// Whether a picture gets the axes (when the origin lies within the section's extents) and the centroid mark.
enum class SectionMarks { Shown, Omitted };

/// Draws the elements with their holes into the open picture.
void Dun_vzei_draw(Plotter& plotter, std::span<const ThinElement> elements, SectionMarks marks = SectionMarks::Shown);

/// Opens a picture that the elements fill, on the screen or as the file `metafile`, and draws them with their marks.
void drawThinPicture(Plotter& plotter, const PictureFrame& frame, std::span<const ThinElement> elements,
                     std::string_view metafile = {});

/// Clears the panel beside the buttons of the three kinds, and draws the picture there.
void drawSectionPanel(Screen& screen, const ThinSection& section);

/// The picture of a hole window: the element with its holes, and arrows from where their positions count. A profile
/// stands unturned, a plate as it lies in the section.
void Dun_wzlo_holePicture(Plotter& plotter, const ThinElement& element);

} // namespace vx
