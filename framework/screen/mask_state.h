// What the mask system remembers between two fields: the current field, the last click, the clock.
#pragma once

#include "framework/screen/cell.h"
#include "platform/window/pixels.h"

#include <array>

namespace vx {

/// What the fields of the running mask are doing. The numbers are compared by callers.
enum class MaskMode {
    Idle = 0,
    Normal = 1,     ///< the fields are entered one after the other
    Jump = 2,       ///< the last field was left by a click or hot key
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
    Cell targetCell;     ///< the field that has the cursor, or had it last
    window::Point mouse; ///< the pixel of the last mouse event
    int mouseButton = 0; ///< at the last mouse event: 0 none, 1 left, 2 right
    StatusRequest statusRequest = StatusRequest::Draw;
    ClockMode clockMode = ClockMode::Time;
    int clockStamp = -1;              ///< what the clock field showed last
    bool seriesProgram = false;       ///< the status line says "Plan Nr." instead of "Position"
    std::array<Cell, 5> keptFields{}; ///< the field places that `Savepos` keeps, for the program's lifetime

    /// Has the next `Lmtime` draw the clock, whatever it showed last.
    void forgetClock() { clockStamp = -1; }
};

} // namespace vx
