// Text lines of a mask as lines of a printed list.
#pragma once

#include "framework/maskfile/current_mask.h"
#include "framework/print/print_stream.h"

namespace vx {

/// Prints text line `number` of `mask`; 0 prints an empty line.
void Txtsch_printLine(PrintStream& stream, const CurrentMask& mask, int number);
/// Prints the text lines `first` to `last` of `mask`.
void Txtsch_printLines(PrintStream& stream, const CurrentMask& mask, int first, int last);

} // namespace vx
