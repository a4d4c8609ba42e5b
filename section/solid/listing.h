// The dimensions of a solid section's parts in the printed list. Every heading and number format is a line of the
// listing masks.
#pragma once

#include "framework/files/position_names.h"
#include "framework/plot/plotter.h"
#include "framework/print/print_stream.h"
#include "section/geometry/length_unit.h"
#include "section/solid/solid_section.h"

namespace vx {

/// Prints one table for every shape that occurs, in the order of the type codes.
void Dic_i(PrintStream& stream, const SolidSection& section, LengthUnit unit);

/// Writes the picture of the section as the metafile `file`, and places it in the list. Follows `Dic_i` when the
/// output options ask for it.
void listSectionPicture(PrintStream& stream, Plotter& plotter, const SolidSection& section, LengthUnit unit,
                        const OutputFile& file);

} // namespace vx
