// Showing a mask of a mask file, and taking its texts, parameters and pictures.
#pragma once

#include "framework/fields/console.h"
#include "framework/fields/field_exit.h"

namespace vx {

/// Draws mask |`number`| of the file `fileName` and makes it the current mask. Under a negative number its boxes are
/// message boxes. A missing or damaged mask is reported on the screen; a missing file throws `os::FileError`.
void rdmsk(Console& console, std::string_view fileName, int number);

/// Text line `number` of the current mask: 80 characters.
std::string msktxt(const Console& console, int number);
/// Parameter `number` of the current mask.
int mskpar(const Console& console, int number);
/// Changes parameter `number` of the current mask.
void setpar(Console& console, int number, int value);
/// The window that parameters 1, 2, 4 and 5 of the current mask describe.
MaskWindow Mxxx(const Console& console);

/// Draws the small picture that the current mask holds, from the cell `at`.
void Lzeich(Console& console, Cell at);

} // namespace vx
