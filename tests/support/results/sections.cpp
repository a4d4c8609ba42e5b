// Whole inputs, and their results.
#include "tests/support/results/sections.h"

#include "platform/os/files.h"
#include "programs/results/text/computation_text.h"
#include "tests/support/compute/jobs.h"

namespace vx::test {

// Assembles complete section inputs and computes them. `solidInput` and `thinInput` start an input
// from its parts, `loaded` adds stresses to either, and `resultsOf` sends the finished input
// through a job and returns what it yields. `shippedProfile` supplies elements for `thinInput`
// from the library file, which it reads anew at each call.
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
    // One rolled element sends the whole list, plates included, to `rows`. The question has to
    // come before the list is moved away.
    const bool rolled = std::ranges::any_of(elements, &ThinElement::rolled);
    input.thin.kind = rolled ? ThinKind::Rows : ThinKind::Plates;
    (rolled ? input.thin.rows : input.thin.plates) = std::move(elements);
    return input;
}

ThinElement shippedProfile(ShapeKind kind, float angle) {
    const ProfileDirectory directory(os::parseFile(profileLibraryFile, parseProfileLibrary));
    int family = 1;
    while (directory.family(family)->header.words.kind != kind)
        ++family;
    ThinElement element;
    // Half the size, rounded down, is a zero-based index: five profiles give index 2, the middle
    // one, and six give index 3.
    element.take(directory.choose(family, directory.family(family)->profiles.size() / 2).value());
    element.angle = angle;
    return element;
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
