// Taking a load over from another position's loads file: the user types "L" into a text field and chooses the position
// and then the load from two lists. See docs/formats/load_binding.md.
#pragma once

#include "base/text.h"
#include "framework/fields/field.h"

namespace vx {

/// Blank for every load; "M" or "H" for those of that kind; else the first three characters of a load's name.
using LoadFilter = FixedText<3>;

/// `Alfein` for a field that knows the command "L". The chosen value appears in the field, to be confirmed there.
FieldResult<std::string> AlfeinWithTakeover(Console& console, TextField field, const LoadFilter& filter = {});

/// Lets the user choose a load for `field`, and returns its value as the file gives it. Nothing when a list is left,
/// and, after a beep, when there is nothing to list.
std::optional<std::string> Lmlast(Console& console, const TextField& field, const LoadFilter& filter);

} // namespace vx
