// Whole inputs, and their results. The masks and catalogues must be in the current directory.
#pragma once

#include "compute/results/results_file.h"
#include "programs/input/record/section_input.h"

namespace vx::test {

SectionInput solidInput(std::vector<SolidPart> parts, LengthUnit unit = LengthUnit::Centimetre);

/// Of kind S when all elements are plates, else of kind G.
SectionInput thinInput(std::vector<ThinElement> elements, LengthUnit unit = LengthUnit::Centimetre);

/// A profile of middling size from the shipped library.
ThinElement shippedProfile(ShapeKind kind, float angle = 0);

/// `input` with the stress switch on, and points at most `spacing` apart.
SectionInput loaded(SectionInput input, StressInput stress, float spacing = 0.05F);

/// Through the computation text and the results file.
compute::sectionResults resultsOf(const SectionInput& input);

} // namespace vx::test
