// Whatever `stkat.arg` holds, the editor returns to no program or to one with a bare name.
#include "programs/proflib/model/return_file.h"
#include "tests/support/fuzz.h"

#include <cstdlib>

void fuzz(std::string_view input) {
    const std::string name = vx::parseReturnFile(input);
    if (std::ssize(name) > vx::returnCommandWidth || name.find_first_of("/\\ ") != std::string::npos)
        std::abort();
}
