// The status line on the last row, and its clock.
#pragma once

#include "framework/screen/screen.h"
#include "platform/os/system.h"

namespace vx {

/// Clears the mask area and, when the mask state asks for it, draws the status line. Every mask begins with it.
void Eas_statusLine(Screen& screen);
/// The groove along the top of the grid and the line above the status line.
void Eas_windowLines(Screen& screen);
/// Draws the clock field if its content has changed.
void Lmtime(Screen& screen, const os::LocalTime& now = os::localTime());
/// Switches the clock field to `mode` and shows it.
void setClockMode(Screen& screen, ClockMode mode);

} // namespace vx
