// The thin-walled block of the results file.
#include "tests/support/fuzz.h"

#include "kernel/results_block.h"
#include "kernel/text_list.h"

void fuzz(std::string_view input) {
    vx::kernel::valueList(vx::kernel::parseThinBlock(input));
}
