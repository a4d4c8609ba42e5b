// The input of one section as a printed list: alone in `sxv1`, and as the first block of the results in `sxv2`.
#pragma once

#include "framework/positions/program.h"
#include "programs/input/record/section_input.h"

namespace vx {

/// The masks that lay out the lists of both programs.
constexpr std::string_view listMaskFile = "sxvaus.msk";

enum class ListingMode {
    Alone = 1, ///< shows a progress window of its own
    BeforeResults = 2,
};

/// Reads the current position's input with `Sxvl`, prints it to `program.print()`, and returns it. A picture becomes
/// the position's next output file.
SectionInput Sxvi(Program& program, ListingMode mode);

} // namespace vx
