// The dialogs behind the start mask's choices.
#include "framework/startmask/position_dialogs.h"

#include "base/code_page.h"
#include "framework/masks/masks.h"
#include "framework/screen/frames.h"
#include "framework/screen/status_line.h"
#include "framework/startmask/description_editor.h"
#include "framework/startmask/opening.h"
#include "framework/startmask/position_picker.h"
#include "platform/os/files.h"

namespace vx {
namespace {

// Masks of the start-mask file.
constexpr int nameLineMask = 5;
constexpr int newPositionMask = 13;
constexpr int changeMask = 32;
constexpr int copyMask = 33;
constexpr int listingMask = 70;
constexpr int notFoundMessage = 100;
constexpr int newNameMessage = 101;
constexpr int copyNameMessage = 104;

// Leaves one blank column between field and button: a field that starts at column c ends at c +
// positionNameWidth - 1, and the button starts two columns after that.
constexpr int starButtonOffset = positionNameWidth + 1;
constexpr Cell copyFlagCell{16, 38};
constexpr Cell copyNameCell{18, 27};
// Row, column, rows and columns: rows 18 to 23, which include the field for the copy's name.
constexpr CellRect copyArea{18, 2, 6, 78};
constexpr CellRect copyPanel{11, 5, 2, 34};
constexpr int copyLabelWidth = 11;

/// Draws a dialog's mask and the name line; returns the cell of the name field.
Cell showDialog(Console& console, int mask) {
    // The name line is read last because `mskpar` answers from the mask read most recently. In the
    // other order the cell would come from the dialog's own parameters.
    Eas_statusLine(console);
    rdmsk(console, startMaskFile, mask);
    rdmsk(console, startMaskFile, nameLineMask);
    return {mskpar(console, 1), mskpar(console, 2) + mskpar(console, 4)};
}

// The text is still in the DOS code page; whoever shows it converts it with `fromDos` first.
std::string notFoundText() {
    return loadMask(startMaskFile, notFoundMessage).msktxt(1);
}

/// Finds `target` a number. A name that cannot be had is answered with `message`, unless it is blank.
bool reserve(Program& program, NewName& target, int message) {
    if (target.name.empty())
        return false;
    // Number 0 stands for "none": it is the result for a name that fails either test and for one
    // that `freeNumber` finds no number for. A blank name returns earlier and leaves the old
    // number in `target`.
    const bool allowed = Posz(target.name) == 0 && Posuz(target.name) == 0;
    target.number = allowed ? program.project().freeNumber(target.name).value_or(0) : 0;
    if (target.number == 0)
        rdmsk(program.console(), startMaskFile, -message);
    return target.number != 0;
}

/// Edits the description in `arb0`. Going back or leaving gives the position up.
FieldExit describe(Program& program) {
    // Expects the work file to exist already, as `createPosition` writes it for a new position and
    // `openPosition` for a change or a copy.
    const std::string workFile = program.project().workFile(fileKind::description);
    Description description = Dat0_readWork(workFile);
    const FieldExit exit = Dat0_edit(program, description);
    if (isAccepted(exit))
        os::writeFile(workFile, description.write());
    else
        program.project().release();
    // The callers need the exact exit: PgUp takes them back to choosing a position, which the
    // release above has made possible again, while Esc ends the dialog.
    return exit;
}

bool askNewName(Program& program, NewName& target) {
    Form form{.pageUpLeaves = true};
    const int name = form.add(
        TextItem{.field = {.cell = showDialog(program.console(), newPositionMask), .length = positionNameWidth},
                 .value = [&] { return target.name; },
                 .commit =
                     [&](const std::string& typed) {
                         target.name = trim(typed);
                         // The selection lists no position for a name that is still to be made.
                         if (Posz(target.name) > 0) {
                             // A pattern is refused with the same text as a missing position, and
                             // the cursor stays in the field.
                             showError(fromDos(trimRight(notFoundText())));
                             return Next::stay();
                         }
                         return Next::stayIf(!reserve(program, target, newNameMessage));
                     }});
    // Finds the number once more for the name as it now stands, so that an accepted form hands
    // back a name and a number that belong together.
    form.check = [&] { return reserve(program, target, newNameMessage) ? Next::forward() : Next::item(name); };
    return isAccepted(runForm(program.console(), form));
}

/// The framed panel that names the source of a copy.
void Mask0(Console& console, std::string_view name, std::string_view title, std::string_view label) {
    // The title is cut to the panel's 34 columns and centred over the dashes: one of 10 characters
    // is put at 17 - 5 = 12. The blank after it keeps it apart from the dashes that follow.
    title = trimRight(title.substr(0, copyPanel.columns));
    FixedText<copyPanel.columns> heading = " " + std::string(copyPanel.columns - 2, '-');
    heading.put(copyPanel.columns / 2 - Lmstrl(title) / 2, std::string(title) + ' ');
    Lmphel(console, copyPanel);
    Lmprin(console, copyPanel.topLeft(), copyPanel.columns, heading, panelInk);
    Lmprin(console, {copyPanel.row + 1, copyPanel.column}, copyPanel.columns,
           padded(label, copyLabelWidth).append(name), panelInk);
    // The panel is drawn again after the text, this time with `Keep`, so that the heading and the
    // name stay.
    Lmphel(console, copyPanel, PanelFill::Keep);
}

/// The dialog that chooses a position and asks whether it is to be changed or copied.
class ChangeDialog {
public:
    explicit ChangeDialog(Program& program) : program_(program), picker_(program, {.notFound = notFoundText()}) {}

    /// False when the user leaves; a position that cannot be opened keeps the dialog going.
    bool run() {
        // Built once and run repeatedly. What the user entered lives in the members, so after a
        // failed opening the form comes back as it was left. Dereferencing the picker's position
        // relies on the form's check, which lets no form through without a found source.
        const Form form = build();
        while (isAccepted(runForm(program_.console(), form)))
            if (openPosition(program_, *picker_.position(), copy_ ? Opening::Copy : Opening::Change, target_))
                return true;
        return false;
    }

private:
    Form build() {
        Form form{.display = [this] { showCopyTexts(); }};
        const Cell name = showDialog(program_.console(), changeMask);
        // Has to come before the check below, which wraps the one that `addTo` installs. It also
        // makes the picker's name field item 0, the number the picker uses to send the cursor back
        // there.
        picker_.addTo(form, name, name.column + starButtonOffset);
        form.add(NumberItem{.field = {.cell = copyFlagCell, .format = "I1", .minimum = 0, .maximum = 1, .yesNo = true},
                            .value = [this] { return copy_ ? 1.0F : 0.0F; },
                            .commit = [this](float flag) { return setCopy(flag != 0); }});
        const int newName = form.add(TextItem{.field = {.cell = copyNameCell, .length = positionNameWidth},
                                              .value = [this] { return target_.name; },
                                              .commit = [this](const std::string& typed) { return nameCopy(typed); },
                                              .shown = [this] { return copy_; }});
        // The source is searched first. If it is not found, `position()` is empty, no number is
        // sought for the copy, and the cursor goes to the source's name. Only with a valid source
        // can a refused copy name move the cursor to the new name.
        form.check = [this, newName, findSource = form.check] {
            const Next next = findSource();
            const bool unnamed = picker_.position() && copy_ && !reserve(program_, target_, copyNameMessage);
            return unnamed ? Next::item(newName) : next;
        };
        return form;
    }

    Next setCopy(bool copy) {
        // The source's name is proposed only when the flag changes from 0 to 1. Confirming a 1
        // again keeps the name that the user has typed since.
        if (copy && !copy_ && picker_.position())
            target_.name = picker_.position()->name;
        copy_ = copy;
        return Next::forward();
    }

    /// A blank name or a pattern goes back to the copy flag without a word; a name that cannot be had is answered.
    Next nameCopy(std::string_view typed) {
        target_.name = trim(typed);
        if (Posz(target_.name) > 0)
            return Next::back();
        // A blank name passes the pattern test's branch or fails in `reserve`; both lead back
        // without a message.
        return reserve(program_, target_, copyNameMessage) ? Next::forward() : Next::back();
    }

    void showCopyTexts() {
        Console& console = program_.console();
        // Both areas are wiped on every display, so that nothing of the copy's texts remains when
        // the flag goes back to 0.
        Lmfill(console, copyArea);
        // The panel's frame reaches into the cells around it.
        Lmfill(console, {copyPanel.row - 1, copyPanel.column - 1, copyPanel.rows + 2, copyPanel.columns + 2});
        if (!copy_)
            return;
        rdmsk(console, startMaskFile, copyMask);
        // The title and the label come from the copy mask just read, so no other mask may be read
        // in between.
        Mask0(console, picker_.position() ? picker_.position()->name : "", msktxt(console, 1), msktxt(console, 2));
    }

    Program& program_;
    PositionPicker picker_;
    bool copy_ = false;
    NewName target_;
};

} // namespace

bool newPositionDialog(Program& program, std::string name) {
    NewName target{std::move(name)};
    // `target` outlives each round, so PgUp in the description returns to the name field with the
    // name still filled in. Accepting it again creates the position afresh.
    while (askNewName(program, target)) {
        createPosition(program, target);
        if (const FieldExit exit = describe(program); exit != FieldExit::PageUp)
            return isAccepted(exit);
    }
    return false;
}

bool changeDialog(Program& program) {
    // Each round builds a new dialog: the copy flag is 0 again, and the picker starts from the
    // position that is current by then.
    while (ChangeDialog(program).run())
        if (const FieldExit exit = describe(program); exit != FieldExit::PageUp)
            return isAccepted(exit);
    return false;
}

bool resumeDescription(Program& program) {
    // Paging back once more goes to the dialog the position came from, which the state still
    // tells; a new position takes its name along.
    if (const FieldExit exit = describe(program); exit != FieldExit::PageUp)
        return isAccepted(exit);
    return program.state() == ProgramState::NewPosition ? newPositionDialog(program, program.position().name)
                                                        : changeDialog(program);
}

bool listingDialog(Program& program) {
    // The rules admit only completely stored positions, and a successful choice finishes the form
    // at once. The picker is declared before the form because the form's callbacks point to it.
    PositionPicker picker(program,
                          {.accept = Accept::Complete, .notFound = notFoundText(), .afterChoice = Next::finish()});
    Form form;
    const Cell name = showDialog(program.console(), listingMask);
    picker.addTo(form, name, name.column + starButtonOffset);
    while (isAccepted(runForm(program.console(), form)))
        if (openPosition(program, *picker.position(), Opening::Read))
            return true;
    return false;
}

} // namespace vx
