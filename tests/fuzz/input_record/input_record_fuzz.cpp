// Whatever the reader of the input record accepts survives writing, and its section can be checked.
#include "programs/input/record/input_record.h"
#include "section/solid/section_check.h"
#include "section/thinwall/checks.h"
#include "tests/support/fuzz.h"

#include <cstdlib>

void fuzz(std::string_view bytes) {
    const vx::SectionInput input = vx::parseInputRecord(bytes);
    const std::string written = vx::writeInputRecord(input);
    try {
        if (vx::writeInputRecord(vx::parseInputRecord(written)) != written)
            std::abort();
    } catch (const vx::DataError&) {
        std::abort();
    }
    vx::Dun_vzei_extents(input.thin.elements());
    vx::checkPlates(input.thin.plates);
}
