// What the reader and the writer of the input record agree on.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vx::inputRecord {

constexpr std::int32_t version = 3;

/// The length of each kind of record.
constexpr std::size_t headerBytes = 8;
constexpr std::size_t optionsBytes = 624;
constexpr std::size_t thinHeadBytes = 89;
constexpr std::size_t solidHeadBytes = 24;
constexpr std::size_t slotBytes = 48;
constexpr std::size_t holeBytes = 12;
constexpr std::size_t partBytes = 320;
constexpr std::size_t loadCaseBytes = 32;
constexpr std::size_t pointBytes = 12;
constexpr std::size_t cutLineBytes = 24;

/// Where the option words 15 to 17 lie, which count the lists of the stress input.
constexpr std::size_t pointCountIndex = 14;
constexpr std::size_t loadCaseCountIndex = 15;
constexpr std::size_t cutLineCountIndex = 16;

} // namespace vx::inputRecord
