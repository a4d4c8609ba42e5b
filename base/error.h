// The exceptions of the system. Their texts are German, in UTF-8, and fit to be shown to the user.
#pragma once

#include "base/export.h"

#include <stdexcept>

namespace vx {

/// Any failure that the user should hear of.
class VX_EXPORT Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Bytes or text that a codec refuses. Whoever knows the file's name adds it (see `os::parseFile`).
class VX_EXPORT DataError : public Error {
public:
    using Error::Error;
};

} // namespace vx
