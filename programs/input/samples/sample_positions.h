// The positions of the project "Beispiele": one of each kind of section.
#pragma once

#include "programs/input/record/section_input.h"

#include <string>
#include <vector>

namespace vx {

/// Texts are DOS text.
struct SamplePosition {
    std::string name;
    std::vector<std::string> description;
    SectionInput input;
};

/// TRAEGER, BLECH, KRANBAHN and PLATTENBALKEN, in this order. BLECH and PLATTENBALKEN have stresses and all output.
/// Throws `Error` when the library lacks one of their profiles.
std::vector<SamplePosition> samplePositions(const ProfileDirectory& directory);

} // namespace vx
