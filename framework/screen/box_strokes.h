// The box characters of the DOS code page, drawn as lines.
#pragma once

#include "framework/screen/screen.h"

namespace vx {

/// Whether `character` is one of the codes 179 to 218.
bool isBoxCharacter(char character);

/// Draws the strokes of a box character into a cell. The rarer ones have none.
void ciarka(Screen& screen, Cell at, char character, Colour colour);

} // namespace vx
