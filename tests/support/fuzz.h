// The entry point of a fuzz target. A target defines `fuzz`; refusing the input with a `vx::Error` is fine.
#pragma once

#include "base/error.h"

#include <cstdint>
#include <string_view>

void fuzz(std::string_view input);

// NOLINTNEXTLINE(misc-definitions-in-headers): each fuzz target is one source file
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        fuzz({reinterpret_cast<const char*>(data), size});
    } catch (const vx::Error&) {
    }
    return 0;
}
