// Whatever the library codec accepts survives writing, and every profile in it has an outline.
#include "section/profiles/contour.h"
#include "section/profiles/library.h"
#include "tests/support/fuzz.h"

#include <cstdlib>

void fuzz(std::string_view input) {
    const vx::ProfileLibrary library = vx::parseProfileLibrary(input);
    if (vx::parseProfileLibrary(vx::writeProfileLibrary(library)) != library)
        std::abort();
    for (const vx::ProfileFamily& family : library.families)
        for (const vx::Profile& profile : family.profiles)
            if (vx::Pr_koor_outline(vx::Pr_help_profileDims(profile.values, family.header.words.kind), {}).empty())
                std::abort();
}
