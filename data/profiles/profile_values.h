// Completes a catalogue's values of a rolled profile from its dimensions; docs/profiles.md gives the formulas.
#pragma once

#include "section/profiles/profile.h"

namespace vx {

/// `given` with every value that is 0 computed, as far as the shape has it.
ProfileValues completed(ProfileValues given, ShapeKind kind);

} // namespace vx
