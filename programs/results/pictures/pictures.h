// The pictures of results. Each routine prints its headings, writes its metafiles and places them in the list.
#pragma once

#include "compute/driver/driver.h"
#include "framework/files/position_names.h"
#include "framework/plot/plotter.h"
#include "framework/print/print_stream.h"
#include "programs/input/record/section_input.h"

#include <functional>

namespace vx {

/// Where pictures go. The routines take their texts with `loadMask`, so they need no screen.
struct PictureOutput {
    PrintStream& print;
    Plotter& plotter;
    std::function<OutputFile()> nextFile; ///< names the position's next output file
    compute::Progress progress;           ///< never empty
};

// `results` are those of a computation of `input` that succeeded: they hold the values of the routine's kind of
// section, and every stress point's part is one of the input's. Their stresses may be missing.

/// The static moments of a solid section.
void Sxva_diz(const PictureOutput& output, const SectionInput& input, const compute::sectionResults& results);
/// The three pictures of a thin-walled section.
void Sxva_du(const PictureOutput& output, const SectionInput& input, const compute::sectionResults& results);
/// The normal stresses of a solid section.
void Sxva_inz(const PictureOutput& output, const SectionInput& input, const compute::sectionResults& results);
/// The shear stresses of a solid section.
void Sxva_isz(const PictureOutput& output, const SectionInput& input, const compute::sectionResults& results);
/// The normal stresses of a thin-walled section.
void Sxva_unz(const PictureOutput& output, const SectionInput& input, const compute::sectionResults& results);
/// The shear stresses of a thin-walled section.
void Sxva_usz(const PictureOutput& output, const SectionInput& input, const compute::sectionResults& results);

} // namespace vx
