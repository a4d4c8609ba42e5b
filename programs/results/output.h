// The results of a position as the second part of its list.
#pragma once

#include "programs/results/pictures/pictures.h"

namespace vx {

/// The results file of a computation of `input`. Throws `DataError` when it is damaged, or is not of this section.
compute::sectionResults parseResultsOf(const SectionInput& input, std::string_view bytes);

/// Prints the error of a failed computation, or else the lists and pictures that the options ask for, and ends the
/// list. Without `results` it only ends it.
void Sxva(const PictureOutput& output, const SectionInput& input,
          const std::optional<compute::sectionResults>& results);

} // namespace vx
