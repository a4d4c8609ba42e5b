// The results file.
#include "tests/support/fuzz.h"

#include "compute/results/results_file.h"

void fuzz(std::string_view input) {
    vx::compute::writeResults(vx::compute::parseResults(input));
}
