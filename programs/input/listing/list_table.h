// The form that the tables of the input listing and of the results share.
#pragma once

#include "base/format.h"
#include "framework/maskfile/current_mask.h"
#include "framework/print/print_stream.h"

#include <initializer_list>

namespace vx {

/// The first line of a block.
struct BlockTitle {
    std::string line;
    int headingLength = 0; ///< so much of it is announced to the viewer as a heading
    int keptLines = 0;     ///< so many lines from here stay on one page
};

void printTitle(PrintStream& stream, const BlockTitle& title);

/// Prints the lines that the viewer repeats on every page of a table, between empty lines.
void printTableHead(PrintStream& stream, std::initializer_list<std::string> lines);

/// Prints an empty line and the text lines `first` to `last` of `mask`.
void printParagraph(PrintStream& stream, const CurrentMask& mask, int first, int last);

} // namespace vx
