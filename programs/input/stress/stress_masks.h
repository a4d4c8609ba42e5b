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

/// How many entries of each list a change of the section dropped.
struct DroppedEntries {
    int points = 0;
    int cutLines = 0;

    int total() const { return points + cutLines; }
};

/// The stress points and cut lines of the kind of section that a mask was entered with. They lie on that kind's
/// elements: while another kind is chosen they are put away, so that a record saved meanwhile names no element of the
/// wrong section, and they come back with that kind. Only leaving the mask with another kind loses them.
template <class Kind>
class EnteredKindPoints {
public:
    EnteredKindPoints(Kind entered, const StressInput& stress) : entered_(entered), kept_(stress) {}

    /// Adapts `stress` to a switch from kind `from` to kind `to`.
    void switchKind(StressInput& stress, Kind from, Kind to) {
        if (from == entered_)
            kept_ = stress; // as the kind's own input may have changed them
        if (to == entered_) {
            stress.points = kept_.points;
            stress.cutLines = kept_.cutLines;
        } else {
            Qs_m2b_syncPoints(stress, ElementChange::AllReplaced);
        }
    }

    /// What leaving the mask with `kind` loses.
    DroppedEntries lostLeavingWith(Kind kind) const {
        if (kind == entered_)
            return {};
        return {static_cast<int>(kept_.points.size()), static_cast<int>(kept_.cutLines.size())};
    }

private:
    Kind entered_;
    StressInput kept_;
};

/// Puts the stress points and cut lines of `kept` back into the thin-walled section of `input`, whose elements were
/// `before` when they were taken. An entry stays with its element where that is unchanged, though its number may have
/// moved; else it goes to the element that now holds its place, its own number first. A search for the greatest shear
/// stress keeps its number while the section has as many elements as before. What no element holds is dropped.
DroppedEntries Qs_m2b_keepOnMaterial(SectionInput& input, const StressInput& kept, std::span<const ThinElement> before);

} // namespace vx
