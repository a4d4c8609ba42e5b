// The description of a thin-walled section in a printed list, laid out by masks 10 to 15 of `dunqsaus.msk`.
#pragma once

#include "framework/files/position_names.h"
#include "framework/plot/plotter.h"
#include "framework/print/print_stream.h"
#include "section/thinwall/thin_section.h"

namespace vx {

constexpr std::string_view thinListMasks = "dunqsaus.msk";

/// Prints the section's heading and the tables of its elements and holes.
void Dun_i(PrintStream& stream, const ThinSection& section);

/// Writes the section's picture as the metafile `file`, and places it in the list under a heading of its own.
void listSectionPicture(PrintStream& stream, Plotter& plotter, const ThinSection& section, const OutputFile& file);

} // namespace vx
