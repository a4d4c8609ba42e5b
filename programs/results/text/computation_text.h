// The input of a section as the text that the computation reads; see docs/formats/computation_text.md.
#pragma once

#include "programs/input/record/section_input.h"

#include <string>

namespace vx {

/// The text, in the formats of the listing masks. The section is not checked: the computation reports its faults.
/// Throws `Error` when a value does not fit its format.
std::string Sxv_arb1(const SectionInput& input);

} // namespace vx
