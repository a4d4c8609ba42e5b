// The sample positions as fixtures.
#pragma once

#include "programs/input/record/section_input.h"

namespace vx::test {

/// The input of "TRAEGER", "BLECH", "KRANBAHN" or "PLATTENBALKEN", made from the shipped profile library.
SectionInput sampleInput(std::string_view name);

} // namespace vx::test
