// The event reader of the fields, and the plain wait for a key.
#include "framework/fields/events.h"

#include "framework/screen/status_line.h"
#include "framework/shell/shell.h"

namespace vx {
namespace {

constexpr CellRect clockArea{statusRow, 1, 1, 10};
constexpr CellRect backButtonArea{statusRow, 71, 1, 5};

void enableFieldCommands(Shell& shell, const FieldMenu& menu) {
    shell.menufont_enableMenuItem(menu.help, MenuCommand::Help);
    shell.menufont_enableMenuItem(menu.clipboard, MenuCommand::Copy);
    shell.menufont_enableMenuItem(menu.clipboard && shell.clipboardHasText(), MenuCommand::Paste);
}

/// The event for the field that a mouse event amounts to, if any.
std::optional<ShellEvent> takeMouse(Screen& screen, const ShellEvent& event) {
    MaskState& state = screen.maskState();
    state.mouse = event.mouse.position;
    state.eventCell = screen.geometry().cellAt(state.mouse);
    state.mouseButton = std::max(static_cast<int>(event.mouse.buttons), 0);

    if (!event.mouse.isClick() || state.eventCell.row != statusRow || pageButtonArea.contains(state.eventCell))
        return event;
    if (backButtonArea.contains(state.eventCell))
        return ShellEvent{.kind = EventKind::Extended, .scan = scan::pageUp};
    if (clockArea.contains(state.eventCell)) {
        state.forgetClock();
        setClockMode(screen, state.clockMode == ClockMode::Date ? ClockMode::Time : ClockMode::Date);
    }
    return std::nullopt;
}

std::optional<ShellEvent> take(Console& console, const ShellEvent& event) {
    switch (event.kind) {
    case EventKind::Clock:
        return std::nullopt;
    case EventKind::Save:
        if (const auto& save = console.shell().hooks().save)
            save();
        return std::nullopt;
    case EventKind::ProjectSwitched:
        console.noteProjectSwitch();
        return event;
    case EventKind::Mouse:
        return takeMouse(console, event);
    default:
        return event;
    }
}

} // namespace

ShellEvent Reakbd(Console& console, const FieldMenu& menu) {
    std::optional<ShellEvent> event;
    while (!event) {
        // On every tick too: another program may have filled the clipboard.
        enableFieldCommands(console.shell(), menu);
        Lmtime(console);
        event = take(console, console.shell().pollWindowEvent(menu.text));
    }
    if (event->kind != EventKind::Mouse || event->mouse.isClick())
        enableFieldCommands(console.shell(), {});
    return *event;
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
