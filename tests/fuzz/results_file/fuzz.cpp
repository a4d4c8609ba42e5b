// The results file: whatever is read from it is written so that it reads back the same.
#include "tests/support/fuzz.h"

#include "compute/results/results_file.h"

#include <cstdlib>

void fuzz(std::string_view input) {
    using namespace vx::compute;
    const std::string written = writeResults(parseResults(input));
    if (writeResults(parseResults(written)) != written)
        std::abort();
}
