// The input record, a position's file of kind 1, and its one codec; see docs/formats/input_record.md.
#pragma once

#include "programs/input/record/section_input.h"

#include <string>
#include <string_view>

namespace vx {

/// Brings an older version up to date, and derives the length factor and formats from the unit. Throws `DataError`
/// unless every count, code, element number, factor and format can be used as such, and every value is a number.
/// The section itself is not checked: it may have been saved half done.
SectionInput parseInputRecord(std::string_view bytes);

/// The record in the current version.
std::string writeInputRecord(const SectionInput& input);

} // namespace vx
