// Whatever is accepted as a library of the old format survives as one of today's.
#include "tests/support/fuzz.h"
#include "tools/libmerge/libmerge.h"

#include <cstdlib>

void fuzz(std::string_view input) {
    const vx::ProfileLibrary library = vx::parseOldProfileLibrary(input);
    if (vx::parseProfileLibrary(vx::writeProfileLibrary(library)) != library)
        std::abort();
}
