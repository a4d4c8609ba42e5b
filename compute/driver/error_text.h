// The texts of the computation's error codes.
#pragma once

#include "kernel/velmor32.h"

#include <optional>
#include <string>

namespace vx::compute {

/// The DOS text that the catalogues in the current directory have for `error`, if any. Throws `os::FileError` when
/// its catalogue is missing.
std::optional<std::string> errorText(const calcErrorRecord& error);

} // namespace vx::compute
