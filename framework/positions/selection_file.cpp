// The work file `pos_dum`.
#include "framework/positions/selection_file.h"

#include "base/format.h"
#include "base/text.h"
#include "suite/project/position_record.h"

namespace vx {
namespace {

constexpr int recordLength = 36;
constexpr int numberWidth = 5;
constexpr int markWidth = 2;
// Columns from 1: name 1-16, number 17-21, program code 22-26, mark 27-28, and 8 blanks.
constexpr int numberColumn = positionNameWidth + 1;
constexpr int codeColumn = numberColumn + numberWidth;
constexpr int markColumn = codeColumn + programCodeWidth;

std::uint64_t offsetOf(int record) {
    return static_cast<std::uint64_t>(record - 1) * recordLength;
}

} // namespace

void Posss_writeEntry(os::File& file, int record, const SelectionEntry& entry) {
    const std::string bytes = padded(entry.name, positionNameWidth) + formatInteger(entry.number, numberWidth) +
                              padded(entry.programCode, programCodeWidth) + formatInteger(entry.mark, markWidth);
    file.writeAt(offsetOf(record), padded(bytes, recordLength));
}

SelectionEntry Posss_readEntry(const os::File& file, int record) {
    const std::string bytes = file.readAt(offsetOf(record), recordLength);
    const std::optional<int> number = readIntegerField(columns(bytes, numberColumn, codeColumn - 1));
    const std::optional<int> mark = readIntegerField(columns(bytes, markColumn, markColumn + markWidth - 1));
    if (!number || !mark)
        return {};
    return {std::string(trimRight(columns(bytes, 1, positionNameWidth))), *number,
            std::string(trimRight(columns(bytes, codeColumn, markColumn - 1))), *mark};
}

} // namespace vx
