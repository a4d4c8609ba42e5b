// The drawing statements of a help picture (docs/formats/help.md) to the records of a metafile.
#pragma once

#include "data/converters/source.h"
#include "framework/plot/metafile.h"

#include <span>

namespace vx {

/// Throws a `DataError` that names file and line of the first fault.
Metafile compilePicture(std::span<Statement> statements);

} // namespace vx
