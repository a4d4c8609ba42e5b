// The event reader of the fields.
#pragma once

#include "framework/fields/console.h"
#include "framework/shell/shell_event.h"

namespace vx {

/// The page button at the right end of the status line.
constexpr CellRect pageButtonArea{statusRow, 76, 1, 5};

/// What the menu offers while a field waits.
struct FieldMenu {
    bool help = false;
    bool clipboard = false;
    std::string_view text{}; ///< what "Kopieren" takes
};

/// Waits for the next event that a field has to answer. It serves the clock, the intermediate save and the clicks on
/// the status line itself, but for the page button; a click on the back button comes as PgUp. Mouse events are
/// noted in the mask state.
ShellEvent Reakbd(Console& console, const FieldMenu& menu);

} // namespace vx
