// The event reader of the fields, and the plain wait for a key.
#include "framework/fields/events.h"

#include "base/code_page.h"
#include "framework/screen/frames.h"
#include "framework/screen/status_line.h"
#include "framework/shell/shell.h"

namespace vx {
namespace {

// The four numbers are row, column, rows and columns, so the clock takes columns 1 to 10 of the
// status row.
constexpr CellRect clockArea{statusRow, 1, 1, 10};
// Columns 71 to 75; the page button of events.h follows directly at 76.
constexpr CellRect backButtonArea{statusRow, 71, 1, 5};
// A refusal's reason covers the position box, between the clock and the page buttons.
constexpr Cell refusalCell{statusRow, 14};
// From column 14 this reaches column 69 and so stays clear of the back button at 71.
constexpr int refusalWidth = 56;

/// The event for the field that a mouse event amounts to, if any.
std::optional<ShellEvent> takeMouse(Screen& screen, const ShellEvent& event) {
    // The position is noted before any event is sorted out, so mere motion updates the mask state
    // too.
    MaskState& state = screen.maskState();
    state.mouse = event.mouse.position;
    state.eventCell = screen.geometry().cellAt(state.mouse);
    state.mouseButton = std::max(static_cast<int>(event.mouse.buttons), 0);

    // Clicks on the page button pass through although they lie on the status row, because the
    // field itself has to end on them.
    if (!event.mouse.isClick() || state.eventCell.row != statusRow || pageButtonArea.contains(state.eventCell))
        return event;
    // The click is replaced by a key event without mouse data, so the field handles it just as a
    // typed PgUp.
    if (backButtonArea.contains(state.eventCell))
        return ShellEvent{.kind = EventKind::Extended, .scan = scan::pageUp};
    if (clockArea.contains(state.eventCell)) {
        state.forgetClock();
        setClockMode(screen, state.clockMode == ClockMode::Date ? ClockMode::Time : ClockMode::Date);
    }
    // A click elsewhere on the status row, or one that has just switched the clock, ends here and
    // does not reach the field.
    return std::nullopt;
}

std::optional<ShellEvent> take(Console& console, const ShellEvent& event) {
    switch (event.kind) {
    case EventKind::Save:
        console.shell().save();
        return std::nullopt;
    case EventKind::ProjectSwitched:
        // Unlike the save, which is finished here, a project switch is both noted and passed on to
        // the field.
        console.noteProjectSwitch();
        return event;
    case EventKind::Mouse:
        return takeMouse(console, event);
    default:
        return event;
    }
}

} // namespace

FieldMenu::FieldMenu(Shell& shell, bool help, bool clipboard) : shell_(shell), clipboard_(clipboard) {
    shell_.menufont_enableMenuItem(help, MenuCommand::Help);
    shell_.menufont_enableMenuItem(clipboard, MenuCommand::Copy);
    // Paste depends on the clipboard's present content as well as on the flag, so it is set apart
    // from the other two.
    refresh();
}

FieldMenu::~FieldMenu() {
    for (const MenuCommand item : {MenuCommand::Help, MenuCommand::Copy, MenuCommand::Paste})
        shell_.menufont_enableMenuItem(false, item);
}

void FieldMenu::refresh() const {
    shell_.menufont_enableMenuItem(clipboard_ && window::backend().clipboardHasText(), MenuCommand::Paste);
}

ShellEvent Reakbd(Console& console, const FieldMenu& menu, std::string_view text) {
    menu.refresh();
    for (;;) {
        // This runs on every pass, so a clock event needs no more than another turn of the loop.
        Lmtime(console);
        const ShellEvent event = console.shell().pollWindowEvent(text);
        if (event.kind == EventKind::Clock)
            continue;
        // This comes before `take`, so that events served there, such as a save or a click on the
        // clock, clear the reason as well.
        if (event.kind != EventKind::Mouse || event.mouse.isClick())
            console.clearRefusal();
        if (const auto forField = take(console, event))
            return *forField;
    }
}

void Console::showRefusal(std::string_view reason) {
    refusal_.reset();
    const window::Rect box = geometry().Lmxypi(refusalCell, refusalWidth);
    // The sunken box's bevel lies one pixel left of its cells.
    refusal_.emplace(*this, window::Rect{box.left - 1, box.top, box.right, box.bottom});
    // The reason is converted to DOS bytes before it is drawn, and the blank sets it off from the
    // box's left edge.
    Lmtief(*this, refusalCell, refusalWidth, ' ' + toDos(reason));
}

void refuse(Console& console, std::string_view reason) {
    Belmsk(console);
    console.showRefusal(reason);
}

void Lmtama(Screen& screen) {
    for (;;) {
        Lmtime(screen);
        const ShellEvent event = screen.shell().pollWindowEvent();
        if (event.isKey() || (event.kind == EventKind::Mouse && event.mouse.isClick()))
            return;
    }
}

} // namespace vx
