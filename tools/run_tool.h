// How a maintenance tool runs: in the current directory, on the terminal.
#pragma once

#include "base/error.h"

#include <cstdlib>
#include <iostream>

namespace vx {

/// The exit status of `tool`. An `Error` goes to the standard error stream under the tool's name.
inline int runTool(const char* name, void (*tool)()) {
    try {
        tool();
        return EXIT_SUCCESS;
    } catch (const Error& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace vx
