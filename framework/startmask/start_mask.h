// How the input program gets its next position: from the start mask, or from its command line.
#pragma once

#include "framework/positions/program.h"

#include <span>
#include <string>
#include <string_view>

namespace vx {

/// An entry of the program's own behind the start mask's four.
struct ExtraChoice {
    ProgramState state{}; ///< 9 for the fifth entry, and so on
    std::string label;    ///< DOS text; its columns 27 and 28 receive the entry's number
};

/// Finishes the previous input as `Program::input` says, and runs the start mask until there is something to do.
/// Returns the program state: with `NewPosition`, `ChangePosition` and `PrintListing` the current position is open
/// and, unless it is new, its input is in `arb1`. Leaving, computing and showing a list end the program instead.
ProgramState Mask(Program& program, std::span<const ExtraChoice> extraChoices = {});

/// The same for the position `name` of the command line, which `Program::requestedState` has changed, created or
/// printed. Ends the program when the input was left with Esc, after a new position, and for an unknown name.
ProgramState Modifi(Program& program, std::string_view name);

} // namespace vx
