// The window shell: setting the window up, reading events, and the menu commands.
#include "framework/shell/shell.h"

#include "base/code_page.h"
#include "base/text.h"
#include "framework/shell/keys.h"
#include "framework/shell/manual.h"
#include "platform/os/process.h"

namespace vx {
namespace {

using window::MouseAction;

// A field is at most a row long; a copy keeps one place less.
constexpr std::size_t longestPaste = screenColumns;
constexpr std::size_t longestCopy = screenColumns - 1;

/// This program keeps its main window in a batch print run.
constexpr std::string_view seriesProgramNumber = "413";

// "K.503" gives "503", the form in which seriesProgramNumber is written.
std::string programNumber(std::string_view programCode) {
    return columns(programCode, 3, 5);
}

std::string windowTitle(std::string_view programTitle) {
    const std::string own = fromDos(trimRight(untilNul(programTitle)));
    const std::string suite(loadString(frameTitleString));
    // With one part empty the sum is simply the other part, without dash or brackets.
    return own.empty() || suite.empty() ? suite + own : suite + " - [" + own + "]";
}

void copyToClipboard(std::string_view fieldText) {
    // The text is cut while still in the DOS code page, where a byte is a character. An empty
    // field leaves the clipboard as it was.
    if (!fieldText.empty() && !window::backend().setClipboardText(fromDos(untilNul(fieldText).substr(0, longestCopy))))
        window::showMessage({"CHYBA !!!", "Otvorenie Clipboardu"});
}

std::optional<ShellEvent> pasteFromClipboard() {
    const std::optional<std::string> text = window::backend().clipboardText();
    if (!text || text->empty())
        return std::nullopt;
    // Converted first and cut afterwards, so that the limit of 80 counts DOS characters.
    return ShellEvent{EventKind::Paste, scan::confirm, 0, toDos(*text).substr(0, longestPaste)};
}

void startCalculator() {
    if (!os::spawnDesktopProgram({"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"}))
        window::showMessage({"Taschenrechner", "Auf diesem Rechner ist kein Taschenrechner installiert.",
                             window::MessageIcon::Information});
}

// A cancelled dialog gives no event, and pollWindowEvent goes on waiting.
std::optional<ShellEvent> eventFor(std::optional<TransferredValue> choice) {
    if (!choice)
        return std::nullopt;
    return ShellEvent{.kind = choice->kind == BindingKind::LiveLink ? EventKind::LiveLink : EventKind::FrozenCopy,
                      .scan = scan::confirm,
                      .transfer = *choice};
}

// Drag must map to Left as LeftDown does, because noteMouse derives `leftHeld_` from the result.
MouseButtons buttonsOf(MouseAction action) {
    switch (action) {
    case MouseAction::Move:
        return MouseButtons::Moved;
    case MouseAction::Drag:
    case MouseAction::LeftDown:
        return MouseButtons::Left;
    case MouseAction::RightUp:
        return MouseButtons::Right;
    default:
        return MouseButtons::None;
    }
}

} // namespace

Shell::Shell(const ShellSetup& setup, const Display& display) : programCode_(setup.programCode), display_(display) {
    const std::string number = programNumber(programCode_);
    const bool onlyLists = setup.batchPrintPosition && number != seriesProgramNumber;
    // The window is opened even when only the lists are to be seen, merely hidden: canvas(), the
    // event loop and the menu calls all use `window_` without a test.
    window_ = window::backend().openWindow({.title = windowTitle(setup.title),
                                            .size = display.area,
                                            .grid = display.textGrid(),
                                            .menus = loadResources().frameMenu,
                                            .icon = loadProgramIcon(programIndexOf(number)),
                                            .visible = !onlyLists,
                                            .font = display.font});
    if (onlyLists)
        Create_Listen_der_Eingabe_Dialog(number.c_str(), nullptr, dosToWindows(*setup.batchPrintPosition).c_str());
}

Shell::~Shell() {
    Endmsk();
}

// Runs a second time from the destructor when a program has already called it to let a successor
// start.
void Shell::Endmsk() {
    FreeCheckPrgDll();
}

// Loops until an event means something to the masks. Commands that the shell carries out itself,
// such as Copy, yield nothing and are not reported.
ShellEvent Shell::pollWindowEvent(std::string_view fieldText) {
    for (;;) {
        // Events that waitMouse passed over are older than anything the window still holds, so
        // they go first.
        if (deferred_.empty())
            deferred_.push_back(window_->waitEvent(std::nullopt).value());
        const window::Event event = deferred_.front();
        // Off the queue before it is translated: a hook may run a dialog that polls this shell
        // again, and would otherwise meet the same event.
        deferred_.pop_front();
        if (std::optional<ShellEvent> translated = translate(event, fieldText))
            return std::move(*translated);
    }
}

std::optional<ShellEvent> Shell::translate(const window::Event& event, std::string_view fieldText) {
    if (const auto* key = std::get_if<window::KeyEvent>(&event)) {
        const std::optional<Shortcut> shortcut = findShortcut(*key);
        // A greyed F11 or Ctrl+L falls through to translateKey, which has no event for it, so
        // nothing happens.
        if (shortcut && (shortcut->worksWhenGreyed || isEnabled(shortcut->command)))
            return carryOut(shortcut->command, fieldText);
        return translateKey(*key);
    }
    if (const auto* mouse = std::get_if<window::MouseEvent>(&event))
        return noteMouse(*mouse);
    if (const auto* menu = std::get_if<window::MenuEvent>(&event)) {
        const auto command = static_cast<MenuCommand>(menu->command);
        return isEnabled(command) ? carryOut(command, fieldText) : std::nullopt;
    }
    // The window is not closed here. The program receives the shell's Esc and decides for itself
    // how to end.
    if (std::holds_alternative<window::CloseEvent>(event))
        return carryOut(MenuCommand::Quit, fieldText);
    return ShellEvent{EventKind::Clock};
}

std::optional<ShellEvent> Shell::carryOut(MenuCommand command, std::string_view fieldText) {
    switch (command) {
    case MenuCommand::Quit:
        // Character 0 sets this apart from the Esc key, which arrives with scan code 1 and
        // character 27.
        return ShellEvent{EventKind::Character, scan::cancel};
    case MenuCommand::Help:
        return ShellEvent{EventKind::Extended, scan::f1};
    case MenuCommand::Save:
        return ShellEvent{EventKind::Save};
    case MenuCommand::Paste:
        return pasteFromClipboard();
    case MenuCommand::LoadTransfer:
        return hooks_.loadTransfer ? eventFor(hooks_.loadTransfer()) : std::nullopt;
    case MenuCommand::CurrentProject:
        // The hook is told whether switching is allowed. Without a switch there is no event, and
        // the mask carries on undisturbed.
        if (hooks_.currentProject && hooks_.currentProject(!projectSwitchLock_))
            return ShellEvent{EventKind::ProjectSwitched, scan::cancel};
        break;
    case MenuCommand::Copy:
        copyToClipboard(fieldText);
        break;
    case MenuCommand::Calculator:
        startCalculator();
        break;
    case MenuCommand::Manual:
        showProgramManual(*window_, programCode_);
        break;
    case MenuCommand::UsingManual:
        showManual(*window_, "Dieses Handbuch");
        break;
    case MenuCommand::UsingHelp:
        showManual(*window_, "Hilfe");
        break;
    case MenuCommand::LoadTransferHelp:
        showManual(*window_, "Lastweiterleitung");
        break;
    case MenuCommand::About:
        runDialog(DialogId::About, AboutVestrixQuickWinDlg, programIndexOf(programNumber(programCode_)));
        break;
    }
    return std::nullopt;
}

ShellEvent Shell::noteMouse(const window::MouseEvent& event) {
    // The state stays in `mouse_` until readMouseState fetches it, and a later mouse event
    // replaces it.
    mouse_ = {event.position, buttonsOf(event.action), event.action == MouseAction::Drag};
    leftHeld_ = mouse_.buttons == MouseButtons::Left;
    return {.kind = EventKind::Mouse, .mouse = mouse_};
}

// Mouse events are never put into `deferred_` here, so there is no need to search it before
// waiting.
bool Shell::waitMouse(window::Timeout timeout) {
    while (const std::optional<window::Event> event = window_->waitEvent(timeout)) {
        if (const auto* mouse = std::get_if<window::MouseEvent>(&*event)) {
            noteMouse(*mouse);
            return true;
        }
        if (std::holds_alternative<window::TickEvent>(*event))
            break;
        // Queued untranslated: a shortcut or menu command takes effect only when pollWindowEvent
        // reaches it, not in the middle of a drag.
        deferred_.push_back(*event);
    }
    return false;
}

// Reports a click once. After a left press the first call returns Left without dragging, and the
// next returns Left with dragging set, for which isClick() is false. After a right click the
// second call returns None.
MouseState Shell::readMouseState() {
    const MouseState state = mouse_;
    mouse_.buttons = leftHeld_ ? MouseButtons::Left : MouseButtons::None;
    mouse_.dragging = leftHeld_;
    return state;
}

void Shell::movePointer(window::Point to) {
    // Noted at once, so that readMouseState gives the new place without waiting for a mouse event.
    mouse_.position = to;
    window_->movePointer(to);
}

void Shell::save() {
    for (const auto& step : {hooks_.save, hooks_.saveBindings})
        if (step)
            step();
}

void Shell::offerSave() {
    // The question comes last, so it is put only when a yes can be carried out.
    if (hooks_.save && isEnabled(MenuCommand::Save) && askTemporarySave())
        save();
}

// Keeps `greyed_` and the window's menu in step. isEnabled looks only at `greyed_`, so items must
// not be greyed past this method.
void Shell::menufont_enableMenuItem(bool enabled, MenuCommand item) {
    if (enabled == isEnabled(item))
        return;
    if (enabled)
        greyed_.erase(item);
    else
        greyed_.insert(item);
    window_->enableMenuItem(static_cast<int>(item), enabled);
}

std::unique_ptr<Shell> iniqwwin_init(const ShellSetup& setup) {
    try {
        // When LoadCheckPrgDll reports failure, the program starts without looking for another
        // instance.
        if (LoadCheckPrgDll() && Is_Another_APP_Runing())
            endProgram();
        // Has to precede readDisplay, which would otherwise still read the class that is too high.
        iniqwwin_clampResolution();
        return std::make_unique<Shell>(setup, readDisplay());
    } catch (...) {
        FreeCheckPrgDll();
        throw;
    }
}

int runDialog(DialogId id, KitDialogProc procedure, int parameter) {
    const std::unique_ptr<window::Dialog> dialog = createDialog(id);
    if (!dialog)
        return 0;
    procedure(dialog.get(), KitDialogInit, 0, parameter);
    // The result is tested before each wait, so a procedure that ends the dialog during
    // KitDialogInit leaves no one waiting for a command.
    while (!dialog->result())
        procedure(dialog.get(), KitDialogCommand, dialog->waitCommand(), 0);
    return *dialog->result();
}

bool askTemporarySave() {
    // When the question cannot be put, saving is the answer that loses nothing.
    return loadResources().dialogs.empty() || runDialog(DialogId::TemporarySave, TemporarySpeichernDlg) != 0;
}

} // namespace vx
