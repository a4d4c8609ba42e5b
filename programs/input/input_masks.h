// The masks of the input sequence that every section passes; see stress/stress_masks.h for masks 3 to 5.
// A mask is left with `Escape`, with `PageUp` to go back, or with anything else to go on.
#pragma once

#include "programs/input/input_state.h"

namespace vx {

/// Mask 1: the kind of section, the length unit, the stress switch and the materials. It has no way back.
FieldExit Qs_m1(const InputState& state);

/// Mask 2 of a solid section: the table of its parts.
FieldExit Qs_m2a(const InputState& state);

/// Mask 2 of a thin-walled section: its kind, and the way to the window of that kind.
FieldExit Qs_m2b(const InputState& state);

/// Mask 6, for either kind of section: what is to be printed.
FieldExit Qs_m6os(const InputState& state);

} // namespace vx
