// The lists of stresses, each checked against its material's limit. `results` are those of `input`, with stresses.
#pragma once

#include "compute/driver/driver.h"
#include "framework/print/print_stream.h"
#include "programs/input/record/section_input.h"

namespace vx {

/// The normal stresses at the user's points and at each part's extremes, or only the largest of them.
void Sxva_nor_list(PrintStream& print, const SectionInput& input, const compute::sectionResults& results,
                   const compute::Progress& progress);

/// The shear stresses at the cut lines, or only the largest of them.
void Sxva_sch_list(PrintStream& print, const SectionInput& input, const compute::sectionResults& results,
                   const compute::Progress& progress);

} // namespace vx
