// The input for the stresses: masks 3 to 5, and what keeps their lists in step with the section.
// A mask is left with `Escape`, with `PageUp` to go back, or with anything else to go on.
#pragma once

#include "programs/input/input_state.h"

namespace vx {

/// Mask 3: the load cases.
FieldExit Qs_m3(const InputState& state);
/// Mask 4: the stress points.
FieldExit Qs_m4(const InputState& state);
/// Mask 5: the cut lines.
FieldExit Qs_m5(const InputState& state);

/// What has happened to the elements of the section.
enum class ElementChange {
    AllReplaced, ///< no point or cut line is left
    Reshaped,    ///< the element loses its own
    Deleted,     ///< likewise, and those behind it move up
    Inserted,    ///< the element and those behind it move down
};

/// Adapts the stress points and cut lines to a change of `element`, which counts from 1.
void Qs_m2b_syncPoints(StressInput& stress, ElementChange change, int element = 0);

} // namespace vx
