// The form that the tables of the input listing share.
#pragma once

#include "base/format.h"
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

/// Blanks columns `first` to `last` of `line`.
void blankColumns(std::string& line, int first, int last);

} // namespace vx
