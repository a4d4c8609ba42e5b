// The entry point of a fuzz target. A target defines `fuzz`; refusing the input with a `vx::Error` is fine.
#pragma once

#include "base/error.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

void fuzz(std::string_view input);

/// Stops the run unless what `write` makes of `read(bytes)` reads and writes again unchanged.
template <typename Read, typename Write>
void settles(std::string_view bytes, const Read& read, const Write& write) {
    const std::string written = write(read(bytes));
    if (write(read(written)) != written)
        std::abort();
}

// NOLINTNEXTLINE(misc-definitions-in-headers): each fuzz target is one source file
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        fuzz({reinterpret_cast<const char*>(data), size});
    } catch (const vx::Error&) {
    }
    return 0;
}
