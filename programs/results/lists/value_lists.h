// The lists of section values. `results` hold the values of the list's kind of section.
#pragma once

#include "compute/results/results_file.h"
#include "framework/print/print_stream.h"
#include "programs/input/record/section_input.h"

namespace vx {

/// The values of a solid section's concrete, steel and ideal section, as far as the options ask for them and they
/// exist; `withTables` adds the static moments at the stress points.
void Sxva_dic_list(PrintStream& print, const SectionInput& input, const compute::sectionResults& results,
                   bool withTables);

/// The values of a thin-walled section, with a note of those that could not be computed; `withTables` adds its plates.
void Sxva_dun_list(PrintStream& print, const SectionInput& input, const compute::sectionResults& results,
                   bool withTables);

} // namespace vx
