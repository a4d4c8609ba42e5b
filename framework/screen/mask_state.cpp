// Hit tests on the pending mouse event.
#include "framework/screen/mask_state.h"

namespace vx {
namespace {

// The pending check comes first because the mouse fields keep the values of an earlier event;
// without it an old click could still count as Inside.
MouseHit classify(const MaskState& state, bool inside) {
    if (!state.eventPending())
        return MouseHit::NoEvent;
    return state.mode == MaskMode::Jump && inside ? MouseHit::Inside : MouseHit::Outside;
}

} // namespace

MouseHit Mys_cellHit(const MaskState& state, CellRect area) {
    // With mouseButton 0 the result is Outside at best, wherever eventCell lies.
    return classify(state, state.mouseButton != 0 && area.contains(state.eventCell));
}

MouseHit Mys_pixelHit(const MaskState& state, window::Point corner, int width, int height) {
    return classify(state, window::Rect::at(corner, {width, height}).contains(state.mouse));
}

} // namespace vx
