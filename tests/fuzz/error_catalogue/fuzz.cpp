// The message lookup, whose result must fit the caller's buffer.
#include "tests/support/fuzz.h"

#include "kernel/text_list.h"

#include <cstdlib>

void fuzz(std::string_view input) {
    if (vx::kernel::catalogueMessage(input, {1004, 2, 21, 0}).value_or("").size() >= vx::kernel::maxLineLength)
        std::abort();
}
