// Text lines of a mask as lines of a printed list.
#pragma once

#include "framework/maskfile/current_mask.h"

namespace vx {

class PrintStream;

/// Prints the first 66 characters of `line`.
void Wprint(PrintStream& stream, std::string_view line);
/// Prints text line `number` of `mask`; 0 prints an empty line.
void Txtsch_printLine(PrintStream& stream, const CurrentMask& mask, int number);
/// Prints the text lines `first` to `last` of `mask`.
void Txtsch_printLines(PrintStream& stream, const CurrentMask& mask, int first, int last);

} // namespace vx
