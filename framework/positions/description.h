// The free text that describes a position, and its block at the head of a list.
#pragma once

#include "base/text.h"
#include "framework/print/print_stream.h"

#include <array>
#include <string>
#include <string_view>

namespace vx {

/// The position's file of kind 0, and the work file `arb0`.
struct Description {
    static constexpr int lineCount = 25;
    using Line = FixedText<66>;

    std::array<Line, lineCount> lines;

    /// Never fails: missing lines are blank, long ones are cut, and a NUL reads as a blank.
    static Description parse(std::string_view bytes);
    std::string write() const;

    bool operator==(const Description&) const = default;
};

/// A missing file reads as blank. Throws `os::FileError`.
Description Dat0_readFile(std::string_view path);

/// Prints the heading that names a position and the program `title`, and the description up to its last text.
void Potxa(PrintStream& print, std::string_view positionName, std::string_view title, const Description& description);

} // namespace vx
