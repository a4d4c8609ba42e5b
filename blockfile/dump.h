// A binary file made readable, for finding faults.
#pragma once

#include <string>
#include <string_view>

namespace vx::blocks {

/// Every 32 bytes as short integers, as integers and as reals.
std::string dumpText(std::string_view bytes);

} // namespace vx::blocks
