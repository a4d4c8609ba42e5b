// Mask sources (docs/formats/masks.md) to the masks of a mask file.
#pragma once

#include "data/converters/source.h"
#include "framework/maskfile/mask_file.h"

namespace vx {

/// The masks of all `sources`, by rising number. Throws a `DataError` that names file and line of the first fault.
std::vector<MaskDefinition> compileMasks(const std::vector<Source>& sources);

} // namespace vx
