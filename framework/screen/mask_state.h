// What the mask system remembers between two fields: pending jumps, the last click, the clock.
#pragma once

#include "framework/screen/cell.h"
#include "platform/window/pixels.h"

namespace vx {

/// What the fields of the running mask are doing. The numbers are compared by callers.
enum class MaskMode {
    Idle = 0,
    Normal = 1,     ///< the fields are entered one after the other
    Jump = 2,       ///< a click or hot key is pending: fields are passed until its target is reached
    CopySource = 3, ///< the next field entered gives its text
    CopyTarget = 4, ///< the next field entered receives that text
};

/// What the next `Eas_statusLine` does.
enum class StatusRequest { ClockOnly = -2, Draw = -1, ClearOnly = 0 };

/// What the clock field shows. A label shows once, then the time returns.
enum class ClockMode { Time = 0, Date = 1, Loading = 2, Computing = 3, Reading = 4, Printing = 5 };

/// The mask state `maske`.
struct MaskState {
    MaskMode mode = MaskMode::Normal;
    Cell eventCell;      ///< the cell of the last mouse event
    Cell targetCell;     ///< the field that has the cursor, or that a click or hot key asks for
    window::Point mouse; ///< the pixel of the last mouse event
    int mouseButton = 0; ///< at the last mouse event: 0 none, 1 left, 2 right
    int extendedKey = 0; ///< 0 after a character, 1 after an extended key, an Alt key's scan code, -1 once consumed
    StatusRequest statusRequest = StatusRequest::Draw;
    ClockMode clockMode = ClockMode::Time;
    int clockStamp = -1;        ///< what the clock field showed last
    bool seriesProgram = false; ///< the status line says "Plan Nr." instead of "Position"

    /// Whether a click or hot key waits to be served.
    bool eventPending() const { return mode > MaskMode::Normal; }
    /// Has the next `Lmtime` draw the clock, whatever it showed last.
    void forgetClock() { clockStamp = -1; }
};

/// Result of a mouse hit test.
enum class MouseHit { NoEvent = 1, Outside = 2, Inside = 3 };

/// Whether a pending click lies in the cells of `area`.
MouseHit Mys_cellHit(const MaskState& state, CellRect area);

/// Whether a pending mouse event lies in the box of pixels with that top-left corner and size.
MouseHit Mys_pixelHit(const MaskState& state, window::Point corner, int width, int height);

/// The pixel of the last mouse event.
inline window::Point Rio(const MaskState& state) {
    return state.mouse;
}

} // namespace vx
