// The picture of a section in the input listing.
#pragma once

#include "framework/files/position_names.h"
#include "framework/print/print_stream.h"
#include "section/draw/picture.h"

#include <functional>

namespace vx {

/// Prints the start of `maskLine` as a heading, and places the metafile `file` below it. `draw` opens the picture as
/// that file, in the frame that it is given, and draws it.
void listPicture(PrintStream& stream, Plotter& plotter, std::string_view maskLine, const OutputFile& file,
                 const std::function<void(const PictureFrame&)>& draw);

} // namespace vx
