// Help sources (docs/formats/help.md) to help files and the metafiles of their pictures.
#pragma once

#include "data/converters/source.h"

#include <map>

namespace vx {

/// The bytes of every file that the help base `base` consists of, by file name.
/// Throws a `DataError` that names file and line of the first fault.
std::map<std::string, std::string> compileHelp(std::string_view base, const std::vector<Source>& sources);

} // namespace vx
