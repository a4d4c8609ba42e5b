// The one line editor behind every field: what each key and each click does.
#include "framework/fields/line_editor.h"

#include "base/format.h"
#include "base/text.h"
#include "framework/fields/edit_line.h"
#include "framework/fields/events.h"
#include "framework/lists/list_view.h"
#include "framework/screen/frames.h"

#include <algorithm>
#include <cmath>

namespace vx {
namespace {

// Edits one field on the screen. `Strinp` builds a `LineEditor` for a single call, and `run` waits
// for one event at a time until a handler returns a `Decision`; an empty decision means that
// editing goes on. Keys, clicks, pastes and transferred values all pass through `Lmchkz` to a
// handler, which changes the text, moves in the list or ends the field. The typed text and the
// open list are kept in step by `narrowList`. What must outlast the field, the mask mode and the
// copied text, lives in the console, where the next field's editor finds it.
constexpr int backspaceKey = 8;
constexpr int enterKey = 13;
constexpr int escapeKey = 27;
// Shared by `draw`, which outlines the field, and `run`, which wipes that outline; with different
// margins a frame would be left behind.
constexpr int focusMargin = 1;

// A yes/no field holds "1" or something else: "  1" is shown as J, while "0" and a blank field are
// shown as N. The result keeps the length of `text`, so it covers what stood there before.
std::string shownText(const LineSetup& line, const std::string& text) {
    return line.yesNo ? padded(trim(text) == "1" ? "J" : "N", static_cast<int>(text.size())) : text;
}

/// A decision that ends the field; nothing while the editing goes on.
using Decision = std::optional<LineResult>;

class LineEditor {
public:
    LineEditor(Console& console, const LineSetup& setup)
        : console_(console), setup_(setup), line_(setup.text, setup.number.has_value()) {}

    LineResult run();

private:
    int length() const { return static_cast<int>(setup_.text.size()); }
    bool takesMarks() const { return list_ && setup_.list.takesMarks(); }
    bool listIs(ListMode mode) const { return list_ && setup_.list.mode == mode; }
    // False for lists that are only picked from. It bars pasting, transfers and the deleting keys,
    // and hides the cursor.
    bool takesText() const { return !listIs(ListMode::ChooseOnly) && !listIs(ListMode::Digits) && !takesMarks(); }
    LineResult ending(FieldExit exit) const { return {.exit = exit, .text = line_.typed()}; }

    Decision copyBetweenFields();
    Decision Lmchkz(const ShellEvent& event);
    Decision characterKey(const ShellEvent& event);
    Decision extendedKey(int scanCode);
    Decision mouse(const MouseState& mouse);
    Decision type(char character);
    Decision paste(std::string text);
    Decision transfer(TransferredValue choice);
    Decision enter();
    Decision take(int entry, bool byKey);
    Decision jump(Jump target, FieldExit exit);
    Decision change(EditLine::Change change);
    Decision refuse();
    void narrowList();
    void draw();

    Console& console_;
    // Held by reference, so the caller's setup must live until `run` returns.
    const LineSetup& setup_;
    EditLine line_;
    // Empty when the setup has no entries; `listIs` and `takesMarks` are then false, and the field
    // is plain text.
    std::optional<ListView> list_;
};

LineResult LineEditor::run() {
    console_.maskState().targetCell = setup_.cell;
    if (!setup_.list.entries.empty())
        list_.emplace(console_, setup_.list, setup_.selected);

    const FieldMenu menu(console_.shell(), !setup_.help.empty(), isVisible(setup_));
    Decision decision = copyBetweenFields();
    while (!decision) {
        draw();
        decision = Lmchkz(Reakbd(console_, menu, line_.text()));
    }

    // Must precede the reset, since `takesMarks` reads `list_`. A list in the mask ends up showing
    // the entry taken or, if none was, the one that stood for the value at the start.
    if (list_ && setup_.list.inMask)
        list_->select(takesMarks() ? std::nullopt : decision->entry ? decision->entry : setup_.selected);
    list_.reset();
    if (isVisible(setup_))
        Lmeumr(console_, setup_.cell, length(), Colour::Background, focusMargin);
    return *decision;
}

/// Serves a pending wish to copy one field's text into another, and forgets the jump that led here.
Decision LineEditor::copyBetweenFields() {
    MaskMode& mode = console_.maskState().mode;
    CopiedField& copied = console_.copiedField();
    // The source field never waits for a key: it stores its text and leaves downwards, so the next
    // field to open becomes the target.
    if (mode == MaskMode::CopySource) {
        copied = {setup_.text, setup_.number.has_value()};
        mode = MaskMode::CopyTarget;
        return ending(FieldExit::Down);
    }
    // The exchange ends any jump or copy mode at once, so a refused copy is not tried again in a
    // later field.
    if (std::exchange(mode, MaskMode::Normal) != MaskMode::CopyTarget)
        return std::nullopt;
    if (copied.numeric != setup_.number.has_value())
        return refuse();
    line_.assign(setup_.number ? setup_.number->paste(copied.text).value_or(setup_.text) : copied.text);
    narrowList();
    return std::nullopt;
}

Decision LineEditor::Lmchkz(const ShellEvent& event) {
    switch (event.kind) {
    case EventKind::Character:
        return characterKey(event);
    case EventKind::Extended:
        return extendedKey(event.scan);
    case EventKind::Alt:
        return jump({.hotLetter = upperCase(std::string(1, static_cast<char>(event.character))).front()},
                    FieldExit::Down);
    case EventKind::Mouse:
        return mouse(event.mouse);
    case EventKind::Paste:
        return paste(event.text);
    case EventKind::LiveLink:
    case EventKind::FrozenCopy:
        return transfer(event.transfer);
    case EventKind::ProjectSwitched:
        return ending(FieldExit::Escape);
    default:
        return std::nullopt;
    }
}

Decision LineEditor::characterKey(const ShellEvent& event) {
    switch (event.character) {
    // Without a character code only the cancel scan code means Esc. Anything else confirms the
    // typed text directly, not through `enter`, so no list entry is taken.
    case 0:
        return ending(event.scan == scan::cancel ? FieldExit::Escape : FieldExit::Enter);
    case enterKey:
        return enter();
    case escapeKey: // Enter is taken by the marks, so Esc is the way out of their list
        return ending(takesMarks() ? FieldExit::Enter : FieldExit::Escape);
    case backspaceKey:
        return change(EditLine::Change::DeleteBeforeCursor);
    default:
        // In place of the first character, "+" asks for the default; after one, it is part of a number such as 1e+3.
        if (event.character == '+' && setup_.number && line_.awaitsFirstCharacter())
            return LineResult{.wantsDefault = true};
        return type(static_cast<char>(event.character));
    }
}

Decision LineEditor::extendedKey(int scanCode) {
    const int direction = scanCode == scan::up || scanCode == scan::left ? -1 : 1;
    // An arrow key leaves the field only when there was nothing left to move: Down steps through
    // the list first, and goes to the next field once `Lmchkt` returns false.
    const auto leaveUnless = [&](bool moved) -> Decision {
        return moved ? std::nullopt : Decision(ending(direction < 0 ? FieldExit::Up : FieldExit::Down));
    };
    switch (scanCode) {
    case scan::up:
    case scan::down:
        return leaveUnless(list_ && list_->Lmchkt(direction));
    case scan::left:
    case scan::right:
        return leaveUnless(!takesMarks() && line_.Lmmocu(direction));
    case scan::pageUp:
        return ending(FieldExit::PageUp);
    case scan::pageDown:
        return ending(FieldExit::PageDown);
    case scan::tab:
        // `exit` keeps its initial value Enter, so Tab confirms the field with its default.
        return LineResult{.wantsDefault = true};
    case scan::insert:
        return change(EditLine::Change::InsertBlank);
    case scan::erase:
        return change(EditLine::Change::DeleteAtCursor);
    case scan::home:
        line_.toStart();
        return std::nullopt;
    case scan::end:
        line_.toEnd();
        return std::nullopt;
    case scan::controlRight:
        if (setup_.number)
            return refuse();
        line_.behindText();
        return std::nullopt;
    case scan::f1:
        Lmhelp(console_, console_.helpBase(), setup_.help, HelpMode::Help);
        return std::nullopt;
    default:
        return refuse();
    }
}

Decision LineEditor::mouse(const MouseState& mouse) {
    const Cell cell = console_.geometry().cellAt(mouse.position);
    if (list_)
        list_->Lmpulb(cell);
    if (!mouse.isClick())
        return std::nullopt;
    // Tested before the list, so the page button wins where both cover the cell.
    if (pageButtonArea.contains(cell))
        return jump({cell, mouse.position}, FieldExit::PageDown);

    // Stands before the entry lookup: with marks, another mouse button closes the list even over
    // an entry, instead of toggling it.
    const bool left = mouse.buttons == MouseButtons::Left;
    if (!left && takesMarks())
        return ending(FieldExit::Enter);
    // A click on a disabled entry is swallowed; falling through, it would count as Enter or as a
    // jump.
    if (const auto entry = list_ ? list_->Lmpulc(cell) : std::nullopt)
        return setup_.list.entries[*entry].disabled ? std::nullopt : take(*entry, false);
    if (!left)
        return enter();
    if (list_ && list_->Lmpscr(mouse.position))
        return std::nullopt;
    return jump({cell, mouse.position}, FieldExit::Down);
}

Decision LineEditor::type(char character) {
    if (listIs(ListMode::ChooseOnly))
        return refuse();
    if (listIs(ListMode::Digits)) {
        // Typing 3 looks up the value 3.0 and takes its entry at once. A character without an
        // entry is ignored, with no beep.
        const bool digit = character >= '0' && character <= '9';
        const auto entry = digit ? Lmpuln(setup_.list, static_cast<float>(character - '0')) : std::nullopt;
        return entry ? take(*entry, true) : std::nullopt;
    }
    if (setup_.number && character == ' ' && !setup_.yesNo) {
        line_.Actbla();
        narrowList();
        return std::nullopt;
    }

    const auto allowed = setup_.number ? setup_.number->Chknum(character, setup_.yesNo) : character;
    if (!allowed)
        return refuse();
    // An answer replaces the whole text: in a field of length 3, "j" becomes '1' and is stored as
    // "  1".
    if (setup_.yesNo)
        line_.assign(rightAligned(std::string(1, *allowed), length()));
    else if (!line_.Actcha(*allowed) && length() > 1 && !list_)
        Belmsk(console_);
    narrowList();
    return std::nullopt;
}

Decision LineEditor::paste(std::string text) {
    if (!takesText())
        return refuse();
    // Tabs and line ends become blanks. The parameter is unsigned because DOS umlauts lie above
    // 127; as negative signed values they would count as control characters.
    std::ranges::replace_if(
        text, [](unsigned char character) { return character < ' '; }, ' ');
    // Text that is no number leaves the line as it was, and the field still ends with Enter.
    line_.assign(setup_.number ? setup_.number->paste(text).value_or(line_.text()) : text);
    return ending(FieldExit::Enter);
}

/// The value is checked as if it had been typed.
Decision LineEditor::transfer(TransferredValue choice) {
    if (!setup_.number || setup_.yesNo || !takesText() || std::abs(choice.value) > numberLimit)
        return refuse();
    return LineResult{.text = setup_.number->show(static_cast<float>(choice.value)), .binding = choice.kind};
}

Decision LineEditor::enter() {
    // The current entry goes before the typed text, except in a `CellsOnly` list. With marks,
    // Enter toggles the entry, and the editing may go on.
    if (list_ && list_->current() && !listIs(ListMode::CellsOnly))
        return take(*list_->current(), true);
    return ending(FieldExit::Enter);
}

Decision LineEditor::take(int entry, bool byKey) {
    if (!takesMarks())
        return LineResult{.entry = entry};
    list_->toggle(entry, byKey);
    // Starts the line afresh, so keys typed between two marks do not reach the result.
    line_ = EditLine(setup_.text, setup_.number.has_value());
    return listIs(ListMode::MarkOnce) ? Decision(ending(FieldExit::Enter)) : std::nullopt;
}

// The mode set here lasts until the next field opens, where `copyBetweenFields` resets it.
Decision LineEditor::jump(Jump target, FieldExit exit) {
    MaskState& state = console_.maskState();
    state.mode = MaskMode::Jump;
    state.eventCell = target.cell;
    return LineResult{.exit = exit, .text = line_.text(), .jump = target};
}

Decision LineEditor::change(EditLine::Change change) {
    if (!takesText() || setup_.yesNo || !line_.Lmzelb(change))
        return refuse();
    narrowList();
    return std::nullopt;
}

// Beeps and lets the editing go on; the empty decision lets handlers return this call directly.
Decision LineEditor::refuse() {
    Belmsk(console_);
    return std::nullopt;
}

void LineEditor::narrowList() {
    if (!list_)
        return;
    // A blank field reads as 0, so without the `isBlank` test emptying it would select the entry
    // for 0. A text that is no number yet, such as "1e", clears the selection.
    const auto number = setup_.number && !isBlank(line_.text()) ? setup_.number->read(line_.text()) : std::nullopt;
    if (setup_.number)
        list_->select(number ? Lmpuln(setup_.list, *number) : std::nullopt);
    else
        list_->select(Lmpuls(setup_.list, line_.text()));
}

void LineEditor::draw() {
    if (!isVisible(setup_))
        return;
    const std::string text = shownText(setup_, takesMarks() ? setup_.text : line_.text());
    Lmseti(console_, setup_.cell, text, editInk);
    // Drawn over the full text, so it must come second: one character in another ink is the
    // cursor. Fields of length 1 show none.
    if (length() > 1 && takesText())
        Lmseti(console_, {setup_.cell.row, setup_.cell.column + line_.cursor()}, text.substr(line_.cursor(), 1),
               enteredInk);
    Lmeumr(console_, setup_.cell, length(), Colour::Outline, focusMargin);
}

} // namespace

// Row 0 is off the screen. Such a field can still be edited, since only the drawing asks for this.
bool isVisible(const LineSetup& line) {
    return line.cell.row >= 1 && line.cell.row < statusRow && !line.list.standsFor(line.cell);
}

void drawLine(Screen& screen, const LineSetup& line, Ink ink) {
    if (isVisible(line))
        Lmseti(screen, line.cell, shownText(line, line.text), ink);
}

LineResult Strinp(Console& console, const LineSetup& line) {
    return LineEditor(console, line).run();
}

} // namespace vx
