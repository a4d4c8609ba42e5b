// The results file: whatever is read from it is written so that it reads back the same.
#include "tests/support/fuzz.h"

#include "compute/results/results_file.h"

void fuzz(std::string_view input) {
    using namespace vx::compute;
    settles(input, parseResults, [](const sectionResults& read) { return writeResults(read); });
}
