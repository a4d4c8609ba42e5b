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

    /// What a NUL inside a line reads as.
    enum class Nul { Blank, Kept };

    /// Never fails: missing lines are blank and long ones are cut.
    static Description parse(std::string_view bytes, Nul nul = Nul::Blank);
    std::string write() const;

    bool operator==(const Description&) const = default;
};

/// A position's file of kind 0; a missing file reads as blank, and a NUL as a blank. Throws `os::FileError`.
Description Dat0_readFile(std::string_view path);
/// The work file `arb0` at `path`, as `Dat0_readFile` reads, but a NUL stays.
Description Dat0_readWork(std::string_view path);

/// Prints the heading that names a position and the program `title`, and the description up to its last text.
void Potxa(PrintStream& print, std::string_view positionName, std::string_view title, const Description& description);

} // namespace vx
