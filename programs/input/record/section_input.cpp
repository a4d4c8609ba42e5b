// What concerns more than one block of a section's input.
#include "programs/input/record/section_input.h"

#include <algorithm>

namespace vx {

// Answers and updates what depends on both the options and a section, with `isSolid()` deciding
// which section counts.
int SectionInput::elementCount() const {
    return static_cast<int>(options.isSolid() ? solid.parts.size() : thin.elements().size());
}

void SectionInput::setLengthUnit(LengthUnit unit) {
    options.setLengthUnit(unit);
    // The factor is read from the options, so they must take the new unit first.
    Qs_abmes(thin.display, options[RealWord::LengthFactor]);
}

void SectionInput::noteExtents(const Box& extents) {
    // A tenth of the larger extent: 0.3 by 0.15 gives 0.03.
    options[RealWord::ReferenceLength] = static_cast<float>(std::max(extents.width(), extents.height()) / 10);
    if (!options.isSolid()) {
        thin.sectionWidth = static_cast<float>(extents.width());
        thin.sectionHeight = static_cast<float>(extents.height());
    }
}

} // namespace vx
