// What the tables of the results have in common.
#pragma once

#include "framework/maskfile/current_mask.h"
#include "framework/print/print_stream.h"

#include <initializer_list>
#include <string>

namespace vx {

/// Begins a table under the first `headingLength` characters of the mask's first line, and keeps so many of its lines
/// on one page.
void printTitle(PrintStream& print, const CurrentMask& mask, int headingLength, int linesKeptTogether);

/// Prints lines that are repeated on each page of a table, and an empty one.
void printTableHead(PrintStream& print, std::initializer_list<std::string> lines);

/// Prints the mask's text lines `first` to `last` as a paragraph of their own.
void printNote(PrintStream& print, const CurrentMask& mask, int first, int last);

} // namespace vx
