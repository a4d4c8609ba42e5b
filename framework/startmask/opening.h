// Making a position the current one, leaving it, and handing it on: what all ways into a position share.
#pragma once

#include "framework/positions/current_position.h"

#include <string>

namespace vx {

enum class Opening {
    Change, ///< under the lock; a position that another user holds opens without, after a message
    Copy,   ///< as the beginning of another position
    Read,   ///< to be listed or computed
};

/// The name and the proposed number of a position that is not listed yet.
struct NewName {
    std::string name;
    int number = 0;
};

/// Makes `source` (for a copy: `target`) the current position, with its work files and its work header.
/// When a file cannot be copied, this says so and returns false; nothing is then open or locked.
bool openPosition(Program& program, Position source, Opening opening, const NewName& target = {});

/// Makes an empty position the current one, with a blank description and its work header.
void createPosition(Program& program, const NewName& target);

/// Offers to save an input that was left with Esc, and releases its position however the input ended.
void finishInput(Program& program);

/// Writes the program's state, print mode and current position to `STAPCOM`, with `title2` as its second title,
/// and the position to `LPOSN`.
void writeHandOverFiles(Program& program, std::string_view title2);

/// Whether a mask was left forwards.
inline bool isAccepted(FieldExit exit) {
    return exit != FieldExit::Escape && exit != FieldExit::PageUp;
}

} // namespace vx
