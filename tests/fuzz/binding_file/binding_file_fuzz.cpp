// Whatever is accepted as a file of load bindings survives writing.
#include "companions/bindlink/binding_file.h"
#include "tests/support/fuzz.h"

#include <cstdlib>

void fuzz(std::string_view input) {
    const std::string written = vx::writeBindingFile(vx::parseBindingFile(input));
    if (written.size() != input.size() || vx::writeBindingFile(vx::parseBindingFile(written)) != written)
        std::abort();
}
