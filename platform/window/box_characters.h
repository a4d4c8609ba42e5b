// The box and block characters of the DOS code page. They are constructed, because those of a font would not join up.
#pragma once

#include <optional>

#include "platform/window/typeface.h"

namespace vx::window {

/// The character filling `cell`, with lines `thickness` device pixels wide; nothing for any other character.
std::optional<Coverage> boxCharacter(char32_t character, Size cell, int thickness);

} // namespace vx::window
