// Handing a text to a caller of libBindlink or libBindpick.
#pragma once

#include "base/code_page.h"
#include "companions/bindlink/bindlink.h"

namespace vx {

/// Puts as much of the DOS text as fits into a buffer of `BindTextSize` bytes, and returns its length.
inline int copyText(std::string_view dos, char* buffer) {
    const std::size_t length = dosToWindows(dos).copy(buffer, BindTextSize - 1);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

} // namespace vx
