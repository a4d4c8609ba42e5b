// The names of a position's files.
#pragma once

#include "framework/files/path_table.h"

#include <cstdint>
#include <string>

namespace vx {

/// "dat0007.003" for position 7 and kind 3. Throws `Error` when a number does not fit its digits.
std::string Posnsr(int position, int kind);

/// A file that belongs to a position's list: a picture.
struct OutputFile {
    std::string name; ///< as the list names it
    std::string path; ///< in the project directory
};

/// Which counter numbers the output files.
enum class OutputCounter {
    Position, ///< the position's first state integer
    BatchRun, ///< the program's own, in a batch print run; restarts at 1 when it is outside 1 to 999
};

/// Advances `counter` and names the position's next output file; the extensions start at 101. Throws `Error`, and
/// leaves the counter, when they are used up.
OutputFile Pofnz(const PathTable& paths, int position, std::int16_t& counter,
                 OutputCounter kind = OutputCounter::Position);

} // namespace vx
