// The text of a thin-walled section: it is refused with a code, or gives results that can be stored and read again.
#include "tests/support/fuzz.h"

#include "kernel/faults.h"
#include "kernel/results_block.h"

#include <cstdlib>

using namespace vx::kernel;

void fuzz(std::string_view input) {
    DataLineReader lines(std::string(input), kernelCatalogue);
    SectionInput section;
    SectionResult result{};
    try {
        readSection(lines, section);
        sectionValues(section, result);
    } catch (const CalcError&) {
        return;
    }
    try {
        parseThinBlock(writeResultsHeader(thinHeader(result, {})) + writeThinBlock(result));
    } catch (const vx::DataError&) {
        std::abort();
    }
}
