// Small helpers of the mask routines over the mask state: the pixel of the last mouse event, hit tests of that event,
// and the places of input fields kept while a window covers the mask.
#pragma once

#include "framework/screen/screen.h"

namespace vx {

/// An axis of the window's pixels. The numbers are those of the mask-state words' callers.
enum class Axis { X = 1, Y = 2 };

/// Where the last mouse event lies to an area. The numbers are compared by callers.
enum class MouseHit { NoEvent = 1, Outside = 2, Inside = 3 };

/// The pixel coordinate of the last mouse event along `axis`.
int Rio(const MaskState& state, Axis axis);

/// Maus: whether the pending event is a click inside `area`, a cell rectangle. A hot key counts as a click elsewhere.
MouseHit Mys_cellHit(const MaskState& state, CellRect area);
/// The same for a pixel rectangle, inclusive, whatever the buttons.
MouseHit Mys_pixelHit(const MaskState& state, window::Rect area);

/// What `Savepos` does with a slot.
enum class SaveposMode { Store = 1, Restore = 2 };
/// The number of slots, which count from 1.
constexpr int fieldSlotCount = std::tuple_size_v<decltype(MaskState::keptFields)>;

/// Saves in `slot`, 1 to 5, the place of the current input field, or makes the place saved there current again, so that
/// the next field input of the mask starts there; a restore also shows the time in the clock field. Another slot or
/// mode does nothing.
void Savepos(Screen& screen, SaveposMode mode, int slot);

} // namespace vx
