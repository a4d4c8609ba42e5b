// What the reader and the writer of the input record agree on.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vx::inputRecord {

constexpr std::int32_t version = 3;

/// Where the option words 15 to 17 lie, which count the lists of the stress input.
constexpr std::size_t pointCountIndex = 14;
constexpr std::size_t loadCaseCountIndex = 15;
constexpr std::size_t cutLineCountIndex = 16;

} // namespace vx::inputRecord
