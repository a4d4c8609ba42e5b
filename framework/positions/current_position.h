// What a program does with its current position: take it over, copy its files, store it, hand it on.
#pragma once

#include "framework/positions/program.h"
#include "framework/positions/work_header.h"

#include <optional>
#include <string_view>

namespace vx {

/// Reads `arbi` and makes its position the current one. In the lock mode the program moves to the header's project
/// and locks the position until `Plsir`, or until it ends in whatever way; when another user holds the position, it
/// says so and chains to the batch program.
WorkHeader Pllir_readHeader(Program& program);

/// The header that hands the current position on, with the program's own version and title.
WorkHeader currentHeader(Program& program);

/// Writes `arbi`, and in the lock mode releases the position. `header.position` is written, not the current one.
void Plsir(Program& program, const WorkHeader& header);

/// Copies the current position's input to `arb1`. Throws `os::FileError`; in the lock mode the position's name is
/// shown on the status line, and a read-only file ends the program with a message of its own.
void Ldatena(Program& program);

/// Shows a position's name on the status line.
void showPositionName(Screen& screen, std::string_view name);

/// Shows a UTF-8 text under the caption "Fehler".
void showError(std::string_view text);

/// Prints the head of the current position's list. Without a `title`, that of the position's program is taken, or
/// with `WhenMissing::Blank` none when `pronamew` is missing.
void Potxa(Program& program, std::optional<std::string_view> title = std::nullopt,
           WhenMissing whenMissing = WhenMissing::Fail);

enum class StoreKind {
    Final,
    Temporary, ///< marked with `InputProgress::mask`; the position stays locked, as the input goes on
};

enum class StoreResult {
    Stored,
    Refused, ///< another user holds the position
    Failed,  ///< a file could not be written, or the list is full: keep the input, so that the user can try again
};

/// Stores `arb1` and `arb0` as the current position, whose number and name change if somebody else has
/// stored them meanwhile. Whatever goes wrong has been reported to the user when this returns.
StoreResult Pabspr(Program& program, StoreKind kind = StoreKind::Final);

} // namespace vx
