// The name field in which a listed position is chosen, with its " * " button and the selection list.
#pragma once

#include "framework/fields/form.h"
#include "framework/positions/program.h"

#include <optional>
#include <string>

namespace vx {

/// What a picker takes, and what it says to the rest. The messages are DOS text.
struct PickRules {
    Accept accept = Accept::Any;
    std::string notFound;
    std::string noInput;                ///< for a position without input; empty when such a one is taken
    bool selectionLeaves = false;       ///< Esc and PgUp in the selection list leave the mask too
    Next afterChoice = Next::forward(); ///< where the cursor goes when a position was found
};

/// What the user took from the selection list.
struct Selection {
    std::optional<std::string> name; ///< nothing when no position fits, which is reported, or none was chosen
    FieldExit exit = FieldExit::Enter;
};

/// Lets the user choose among the program's positions with input whose names fit `pattern`. `notFound` is DOS text.
Selection Posss_select(Program& program, std::string_view pattern, Accept accept, std::string_view notFound);

class PositionPicker {
public:
    /// Offers the current position, if it is one that would be taken.
    PositionPicker(Program& program, PickRules rules);

    /// Makes the name field the first item of `form`, the button the second, and the search its final check.
    /// The picker must outlive the form.
    void addTo(Form& form, Cell field, int buttonColumn);

    /// The position of that name, as of the last search.
    const std::optional<Position>& position() const { return position_; }
    /// Searches the name again and reports what is wrong with it.
    bool search();

private:
    Next take(const std::string& name);
    Next Posss_select(std::string_view pattern);

    Program& program_;
    PickRules rules_;
    std::string name_;
    std::optional<Position> position_;
};

} // namespace vx
