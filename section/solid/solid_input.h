// What the table of parts calls: the window in which one part is dimensioned, and the check of the whole section.
// Both show their messages from the console's help base.
#pragma once

#include "framework/fields/console.h"
#include "section/geometry/length_unit.h"
#include "section/solid/solid_section.h"

#include <optional>

namespace vx {

/// Lets the user edit the dimensions or points of `part`, whose number is `number`, in a window over the mask. Values
/// are stored one by one, so Esc keeps them and may leave the part unsound. Afterwards the screen is as before, and
/// the current mask is 22, that of the table of parts.
void Dic_fens(Console& console, SolidPart& part, int number, LengthUnit unit);

/// Checks every part and then their arrangement, and shows the first complaint. Returns the offending part's number
/// (one more than there are parts when the concrete falls apart), or nothing when all is well.
std::optional<int> Qs_m2aze_checkParts(Console& console, const SolidSection& section);

} // namespace vx
