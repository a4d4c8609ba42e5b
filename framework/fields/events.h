// The event reader of the fields.
#pragma once

#include "framework/fields/console.h"
#include "framework/shell/shell_event.h"

namespace vx {

/// The page button at the right end of the status line.
constexpr CellRect pageButtonArea{statusRow, 76, 1, 5};

/// Enables the menu's help, copy and paste items for as long as a field has the cursor.
class FieldMenu {
public:
    FieldMenu(Shell& shell, bool help, bool clipboard);
    FieldMenu(const FieldMenu&) = delete;
    FieldMenu& operator=(const FieldMenu&) = delete;
    ~FieldMenu();

    /// Looks again whether there is anything to paste.
    void refresh() const;

private:
    Shell& shell_;
    bool clipboard_;
};

/// Waits for the next event that a field has to answer. It serves the clock, the intermediate save and the clicks on
/// the status line itself, but for the page button; a click on the back button comes as PgUp. Mouse events are
/// noted in the mask state. `text` is what "Kopieren" takes.
/// Any event but the clock and a mere mouse motion takes away the reason that `refuse` showed.
ShellEvent Reakbd(Console& console, const FieldMenu& menu, std::string_view text);

/// Beeps, and says on the status line why a field refused what it was given (`reason`, one German sentence).
void refuse(Console& console, std::string_view reason);

} // namespace vx
