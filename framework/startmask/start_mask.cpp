// The start mask: what to do next in the current project.
#include "framework/startmask/start_mask.h"

#include "base/code_page.h"
#include "base/format.h"
#include "framework/fields/field.h"
#include "framework/masks/masks.h"
#include "framework/positions/project_folders.h"
#include "framework/screen/frames.h"
#include "framework/screen/status_line.h"
#include "framework/startmask/batch_screen.h"
#include "framework/startmask/opening.h"
#include "framework/startmask/position_dialogs.h"

namespace vx {
namespace {

constexpr int startMask = 19;
constexpr int driveOffset = 10;
constexpr int projectNameOffset = 31;
constexpr int projectNameWidth = 37;
constexpr Cell firstFooterCell{21, 3};
constexpr int footerWidth = 76;

/// The states of the mask's own entries. Any later entry's state is its number plus their count.
constexpr std::array ownChoices{ProgramState::NewPosition, ProgramState::ChangePosition, ProgramState::BatchRun,
                                ProgramState::ShowListing};
// With four own entries, entry 5 stands for state 9, and an extra choice with state 9 becomes
// entry 5. `stateOf` and `choiceList` use this shift in opposite directions and must stay in step.
constexpr int ownCount = ownChoices.size();
constexpr int numberColumn = 27; // two columns

ProgramState stateOf(int choice) {
    // Entries count from 1 and the array from 0, so entry 2 gives `ownChoices[1]`, the change. A
    // choice of 0 would make `at` throw; the field's minimum of 1 prevents that.
    return choice <= ownCount ? ownChoices.at(choice - 1) : static_cast<ProgramState>(choice + ownCount);
}

void showProject(Program& program) {
    Console& console = program.console();
    const std::string directory = program.project().directory();
    // The position comes from the current mask, so the start mask must be the one read last.
    // `askChoice` relies on this when it repaints the project after a switch.
    const int row = mskpar(console, 1);
    const int column = mskpar(console, 2);
    Lmprin(console, {row, column + driveOffset}, 1, directory, emphasisInk);
    // A directory that is not recognised as a project folder gives an empty name.
    Lmprin(console, {row, column + projectNameOffset}, projectNameWidth,
           projectFromDirectory(directory).value_or(ProjectFolder{}).name, emphasisInk);
}

void showStartScreen(Program& program) {
    Console& console = program.console();
    Eas_statusLine(console);
    rdmsk(console, startMaskFile, startMask);
    showProject(program);
    showPositionName(console, "");
    Cell cell = firstFooterCell;
    for (const FixedText<80>& footer : program.headings().footers) {
        Fnw(console, cell, footerWidth, footer);
        ++cell.row;
    }
}

/// The mask's choice list with the program's own entries.
ChoiceList choiceList(const CurrentMask& mask, std::span<const ExtraChoice> extraChoices) {
    ChoiceList list = rdpull(mask, 1);
    for (const ExtraChoice& extra : extraChoices) {
        const int number = static_cast<int>(extra.state) - ownCount;
        const int digits = number > 9 ? 2 : 1;
        // Gaps are filled with disabled entries: if the mask has 4 and the extra choice is number
        // 6, the list grows to 6 and entry 5 stays disabled until another choice fills it.
        if (std::ssize(list.entries) < number)
            list.entries.resize(number, {.disabled = true});
        // The reference is taken only after the resize, which may move all entries in memory. A
        // number that the list already has is overwritten by the extra choice.
        ChoiceEntry& entry = list.entries.at(number - 1);
        entry = {.text = extra.label,
                 .value = static_cast<float>(number),
                 .hotPosition = numberColumn + 2 - digits,
                 .hotLength = digits};
        // The number is right-aligned in columns 27 and 28. The hot part follows it: for 5 it
        // starts at 28 and is one character long, for 12 it starts at 27 and is two long.
        overwrite(entry.text, numberColumn, formatInteger(number, 2));
    }
    const int count = static_cast<int>(list.entries.size());
    if (count > 9)
        list.setListWord(-11); // one digit no longer tells the entry
    // The list moves up one row for every two entries beyond six: 10 entries start 2 rows higher,
    // while 7 or fewer stay where the mask puts them.
    list.origin.row -= std::max((count - 6) / 2, 0);
    list.visibleCount = maxVisibleEntries;
    return list;
}

/// Without `warn`, the test is silent.
bool isWriteProtected(Program& program, bool warn) {
    // The file name is appended without a separator, so the directory has to end with one.
    const std::string name = program.project().directory() + (warn ? "plann" : "plann1");
    return Is_Projekt_Schreibgeschuzt(dosToWindows(name).c_str()) != 0;
}

/// The chosen entry's number; nothing when the user leaves. Only here may the project be switched.
std::optional<int> askChoice(Program& program, std::span<const ExtraChoice> extraChoices) {
    Console& console = program.console();
    NumberField field{.format = "I2", .value = 1, .defaultValue = 1, .minimum = 1, .maximum = 99};
    field.list = choiceList(console.mask(), extraChoices);
    // Taken after `choiceList` has moved the origin, so that field and list start at the same
    // cell.
    field.cell = field.list.origin;
    showField(console, field);
    for (;;) {
        program.shell().setProjectSwitchLock(false);
        const FieldResult<float> choice = Numein(console, field);
        program.shell().setProjectSwitchLock(true);
        // Asked before the exit is looked at, since a switch of project makes the choice
        // meaningless. The new project is shown and the user is asked again.
        if (console.takeProjectSwitch()) {
            program.Inialr_switchProject();
            showProject(program);
        } else if (choice.exit == FieldExit::Escape) {
            // Enter in a write-protected project, and every exit other than Enter and Esc, falls
            // through to the next round.
            return std::nullopt;
        } else if (choice.exit == FieldExit::Enter && !isWriteProtected(program, true)) {
            return static_cast<int>(choice.value);
        }
    }
}

// In a write-protected project the hand-over files are left out, as they could not be written.
// `Mask` depends on this function never returning, because it dereferences the choice right after
// the call.
[[noreturn]] void leave(Program& program) {
    if (!isWriteProtected(program, false))
        writeHandOverFiles(program, program.position().title2);
    Chai30_exitAndChain(program, nextProgram::manager);
}

/// Chains to the viewer when the open position has its list. Else it returns, for the listing to be written.
void showListing(Program& program) {
    // A position without its list turns the state into `PrintListing`. That is then what `Mask`
    // returns, and the caller has the listing to produce.
    const bool listed = program.position().hasKind(fileKind::list);
    program.setState(listed ? ProgramState::ShowListing : ProgramState::PrintListing);
    program.print().setMode(PrintMode::Screen);
    program.batch().setSeparateList(true);
    program.batch().batchWords = {1, 1};
    program.batch().pageWords[0] = 0;
    // Comes after the settings above because it copies the print mode and the batch values into
    // the file.
    writeHandOverFiles(program, program.position().title2);
    if (listed)
        Chai30_exitAndChain(program, nextProgram::viewer);
}

/// Carries the program's state out as far as the start mask does. False leads back to the start screen.
bool dispatch(Program& program) {
    switch (program.state()) {
    case ProgramState::NewPosition:
        return newPositionDialog(program);
    case ProgramState::ChangePosition:
        return changeDialog(program);
    case ProgramState::BatchRun:
        program.batch().presetSeparateList();
        Stapeiqw(program);
        // Returning at all means that the user left the batch screen without a run, so the start
        // screen follows.
        return false;
    case ProgramState::ShowListing:
        if (!listingDialog(program))
            return false;
        showListing(program);
        return true;
    default:
        // States without a dialog here, such as those of the extra choices, count as chosen and
        // are left to the caller.
        return true;
    }
}

bool isInput(ProgramState state) {
    return state == ProgramState::NewPosition || state == ProgramState::ChangePosition;
}

} // namespace

ProgramState Mask(Program& program, std::span<const ExtraChoice> extraChoices) {
    program.shell().menufont_enableSaveItem(false);
    bool chosen = false;
    // An input that was paged back returns to its description and skips `finishInput`, so its lock
    // is kept and no save is offered. Any other ending releases the position before the start
    // screen appears.
    if (program.input().result == FieldExit::PageUp && isInput(program.state()))
        chosen = resumeDescription(program);
    else
        finishInput(program);
    while (!chosen) {
        // An abandoned choice leaves its own state behind, so each round sets it back.
        program.setState(ProgramState::NewPosition);
        showStartScreen(program);
        const std::optional<int> choice = askChoice(program, extraChoices);
        if (!choice)
            leave(program);
        program.setState(stateOf(*choice));
        chosen = dispatch(program);
    }
    // Cleared only now, because the result of the last input decided above how the mask begins. A
    // leftover `PageUp` would lead the next call into the description.
    program.input() = {};
    // Saving is offered again only when an input follows.
    program.shell().menufont_enableSaveItem(isInput(program.state()));
    return program.state();
}

} // namespace vx
