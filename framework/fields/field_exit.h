// How a field or a mask was left.
#pragma once

#include "framework/screen/mask_helpers.h"
#include "platform/window/canvas.h"

#include <utility>

namespace vx {

/// How the user left a field. The numbers are stored, and compared by callers.
enum class FieldExit { Enter = 0, PageDown = 1, Up = 2, Escape = 3, Down = 4, PageUp = 5 };

/// A wish to go elsewhere in the mask: a left click outside the field's list, or Alt with a letter or digit.
struct Jump {
    Cell cell{};           ///< of the click; row 0 for a hot key
    window::Point pixel{}; ///< of the click
    char hotLetter = 0;    ///< upper case, a DOS character; 0 for a click

    bool isClick() const { return hotLetter == 0; }
    /// Whether the jump is a click inside `area`, by the cell hit test of the mask state that it stands for.
    bool hits(CellRect area) const {
        const MaskState event{.mode = MaskMode::Jump, .eventCell = cell, .mouseButton = isClick() ? 1 : 0};
        return Mys_cellHit(event, area) == MouseHit::Inside;
    }
};

/// Takes a request that a mask left for its next pass, such as a redraw after a change: a request of 1 to 3 is returned
/// and cleared, and `exit` becomes Up, so that the mask's loop leaves the current field. Any other request is left as
/// it is, and 0 returned.
constexpr int Vypis(int& request, FieldExit& exit) {
    if (request < 1 || request > 3)
        return 0;
    exit = FieldExit::Up;
    return std::exchange(request, 0);
}

} // namespace vx
