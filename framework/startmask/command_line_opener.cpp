// Opening the position that the command line names.
#include "framework/startmask/start_mask.h"

#include "base/code_page.h"
#include "base/text.h"
#include "framework/startmask/opening.h"
#include "framework/startmask/position_dialogs.h"

namespace vx {
namespace {

// What the manager passes when the user is to name the new position.
constexpr std::string_view noName = "XXXXXXXXXXXXXXXX";

// The placeholder becomes a blank name, so the dialog begins with an empty field instead of
// sixteen X. The creation is noted first: when that call returns true, the dialog is skipped and
// the program ends.
void create(Program& program, std::string_view name) {
    program.setState(ProgramState::NewPosition);
    if (program.noteCommandLineCreation() || !newPositionDialog(program, std::string(name == noName ? "" : trim(name))))
        endProgram();
}

void open(Program& program, std::string_view name) {
    const bool print = program.requestedState() == ProgramState::PrintListing;
    // Whatever else was requested, an existing position is opened for change; only a request for
    // the listing survives as a state.
    program.setState(print ? ProgramState::PrintListing : ProgramState::ChangePosition);
    const std::optional<Position> position = program.project().Possr(name, program.identity().relatedCodes);
    if (!position) {
        mesbox((dosToWindows(padded(name, positionNameWidth)) + " POSITION NICHT VORHANDEN").c_str());
        endProgram(failureStatus);
    }
    showPositionName(program.console(), position->name);
    if (!openPosition(program, *position, Opening::Change))
        endProgram(failureStatus);
}

} // namespace

ProgramState Modifi(Program& program, std::string_view name) {
    program.shell().menufont_enableSaveItem(false);
    // Runs while the old input result is still there, since it decides from it whether to offer a
    // save. The result may therefore be cleared only at the end.
    finishInput(program);
    if (program.input().result == FieldExit::Escape)
        endProgram();
    // Characters beyond the width of a position name are dropped before the lookup.
    name = name.substr(0, positionNameWidth);
    if (program.requestedState() == ProgramState::NewPosition)
        create(program, name);
    else
        open(program, name);
    program.input() = {};
    program.shell().menufont_enableSaveItem(true);
    return program.state();
}

} // namespace vx
