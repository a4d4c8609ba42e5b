// Mask files: whatever the reader lets through can become the current mask.
#include "tests/support/fuzz.h"

#include "framework/maskfile/current_mask.h"

#include <cstdlib>

void fuzz(std::string_view input) {
    const vx::MaskReading reading = vx::parseMask(input, 1);
    vx::CurrentMask mask;
    for (const vx::MaskGroup& group : reading.mask.groups)
        mask.take(group);
    if (reading.fault && vx::describeMaskFault(*reading.fault, "fuzz.msk", 1).size() != 56)
        std::abort();
}
