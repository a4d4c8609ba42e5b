// Whole inputs, and their results.
#include "tests/support/results/sections.h"

#include "programs/results/text/computation_text.h"
#include "tests/support/compute/jobs.h"

namespace vx::test {

SectionInput solidInput(std::vector<SolidPart> parts, LengthUnit unit) {
    SectionInput input;
    input.setLengthUnit(unit);
    input.options.setSolid(true);
    input.solid.parts = std::move(parts);
    return input;
}

SectionInput thinInput(std::vector<ThinElement> elements, LengthUnit unit) {
    SectionInput input;
    input.setLengthUnit(unit);
    const bool rolled = std::ranges::any_of(elements, &ThinElement::rolled);
    input.thin.kind = rolled ? ThinKind::Rows : ThinKind::Plates;
    (rolled ? input.thin.rows : input.thin.plates) = std::move(elements);
    return input;
}

SectionInput loaded(SectionInput input, StressInput stress, float spacing) {
    input.options.set(Option::Stresses, true);
    input.options[RealWord::ReferenceLength] = spacing;
    input.stress = std::move(stress);
    return input;
}

compute::sectionResults resultsOf(const SectionInput& input) {
    return runJob(Sxv_arb1(input));
}

} // namespace vx::test
