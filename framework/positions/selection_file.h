// The work file `pos_dum`: the positions that the selection list offers. See docs/formats/project.md.
#pragma once

#include "platform/os/files.h"

#include <string>
#include <string_view>

namespace vx {

constexpr std::string_view selectionFileName = "pos_dum";

/// A record of `pos_dum`. Texts are DOS text without trailing blanks.
struct SelectionEntry {
    std::string name;
    int number = 0;
    std::string programCode;
    int mark = 0; ///< always written as 0

    bool operator==(const SelectionEntry&) const = default;
};

/// Writes `entry` as record `record` (from 1) of the open file, in place: the records after it stay as they were.
void Posss_writeEntry(os::File& file, int record, const SelectionEntry& entry);

/// Record `record` (from 1) of the open file. One whose number or mark is not an integer reads as a blank entry.
/// Throws `os::FileError` when the file ends before the record does.
SelectionEntry Posss_readEntry(const os::File& file, int record);

} // namespace vx
