// The codec for the header of the results file and for the thin-walled block behind it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "kernel/section.h"

namespace vx::kernel {

/// Bytes in the header; the value block follows at once.
constexpr std::int32_t resultsHeaderSize = 136;

/// The header of every results file, thin-walled or solid. As constructed, it describes a file without values.
struct ResultsHeader {
    calcErrorRecord error{};
    std::int32_t nRecords = 0; ///< result plates, or the three passes of a solid section
    std::int32_t nPoints = 0;
    std::int32_t nCases = 0;
    std::int32_t valueOffset = resultsHeaderSize;
    std::int32_t plateOffset = resultsHeaderSize;
    std::int32_t pointOffset = resultsHeaderSize; ///< also the end of the values
    std::int32_t caseOffset = 0;                  ///< 0 without stresses
    std::int32_t endOffset = 0;                   ///< 0 without stresses
};

/// The header's 136 bytes.
std::string writeResultsHeader(const ResultsHeader& header);

/// The header at the start of `file`; its words are not checked. Throws `DataError` if the file is too short.
ResultsHeader parseResultsHeader(std::string_view file);

/// Whether every value of `result` is finite in single precision.
bool fitsResultsFile(const SectionResult& result);

/// The header that describes `result`, without stresses.
ResultsHeader thinHeader(const SectionResult& result, const calcErrorRecord& error);

/// The values and plates, which follow the header. Single precision; `stmy`, `stmz` and a plate's `part` are left out.
std::string writeThinBlock(const SectionResult& result);

/// The values and plates of a whole results `file`. Throws `DataError` if its header does not describe a thin-walled
/// block, the block is incomplete or a value of a successful computation is not finite.
SectionResult parseThinBlock(std::string_view file);

} // namespace vx::kernel
