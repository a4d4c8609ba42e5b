// The mask-state helpers.
#include "framework/screen/mask_helpers.h"

#include "framework/screen/status_line.h"

namespace vx {
namespace {

/// Whether the mask state holds an event that a hit test looks at; an event is pending only after a jump.
bool isPending(const MaskState& state) {
    // This relies on the numeric order of MaskMode: Jump, CopySource and CopyTarget (2 to 4) count
    // as pending, Idle and Normal do not.
    return static_cast<int>(state.mode) > static_cast<int>(MaskMode::Normal);
}

bool isSlot(int slot) {
    return slot >= 1 && slot <= fieldSlotCount;
}

} // namespace

int Rio(const MaskState& state, Axis axis) {
    return axis == Axis::X ? state.mouse.x : state.mouse.y;
}

MouseHit Mys_cellHit(const MaskState& state, CellRect area) {
    if (!isPending(state))
        return MouseHit::NoEvent;
    // Jump is asked for again because the two copy modes also get past the first check; in them
    // the answer is Outside, never Inside.
    const bool inside = state.mode == MaskMode::Jump && state.mouseButton != 0 && area.contains(state.eventCell);
    return inside ? MouseHit::Inside : MouseHit::Outside;
}

MouseHit Mys_pixelHit(const MaskState& state, window::Rect area) {
    if (!isPending(state))
        return MouseHit::NoEvent;
    return state.mode == MaskMode::Jump && area.contains(state.mouse) ? MouseHit::Inside : MouseHit::Outside;
}

void Savepos(Screen& screen, SaveposMode mode, int slot) {
    if (!isSlot(slot))
        return;
    MaskState& state = screen.maskState();
    // Slots count from 1, so slot 1 is element 0. The reference lets Store write straight into the
    // mask state.
    Cell& kept = state.keptFields[slot - 1];
    switch (mode) {
    case SaveposMode::Store:
        kept = state.targetCell;
        break;
    case SaveposMode::Restore:
        // From here on the hit tests see a pending event, while the cell of the old click is reset
        // so that it does not linger.
        state.mode = MaskMode::Jump;
        state.eventCell = {};
        setClockMode(screen, ClockMode::Time);
        state.targetCell = kept;
        break;
    }
}

} // namespace vx
