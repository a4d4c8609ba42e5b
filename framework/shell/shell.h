// The window shell: the program's window with its menu. It turns what the user does into the mask system's events
// and carries out the menu commands. Everything here, the hooks included, runs in the program's thread.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "framework/shell/display.h"
#include "framework/shell/program_end.h"
#include "framework/shell/shell_event.h"
#include "platform/window/window.h"
#include "suite/resources/resources.h"
#include "suite/services/kitbase.h"

namespace vx {

/// Texts are in the DOS code page.
struct ShellSetup {
    /// The program's title and version.
    std::string title{};
    /// Such as "K.503".
    std::string programCode{};
    /// Set in a batch print run on one command-line argument: that argument. The input-lists window is then shown
    /// in place of the main window.
    std::optional<std::string> batchPrintPosition{};
};

/// What the layers above lend to the shell. A menu command whose hook is empty does nothing.
struct ShellHooks {
    /// The intermediate save. The event reader calls it on `EventKind::Save`; the shell only keeps it.
    std::function<void()> save;
    /// Writes the position's load bindings; called after `save`.
    std::function<void()> saveBindings;
    /// Runs the current-project dialog (F12). Returns true when it switched the project.
    std::function<bool(bool switchAllowed)> currentProject;
    /// Runs the load-transfer dialog (Ctrl+L). Returns nothing when it was cancelled.
    std::function<std::optional<TransferredValue>()> loadTransfer;
};

class Shell {
public:
    /// Opens the window. Reads no file and asks no guard: programs call `iniqwwin_init`, tests may start here.
    explicit Shell(const ShellSetup& setup = {}, const Display& display = standardDisplay(2));
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    window::Canvas& canvas() { return window_->canvas(); }
    const Display& display() const { return display_; }
    ShellHooks& hooks() { return hooks_; }
    /// The intermediate save, then the load bindings: what F11 does.
    void save();
    /// Before the program ends over a fault: while F11 can save, asks whether the input is to be saved, and saves it.
    void offerSave();

    /// Waits for the next event. Events come in the order in which they happened, and none is lost.
    /// `fieldText` (DOS code page) is what "Kopieren" puts on the clipboard meanwhile.
    ShellEvent pollWindowEvent(std::string_view fieldText = {});
    /// Waits for the next mouse event, leaving keys and commands queued: for loops that run while a button is held.
    /// Returns false when a clock tick came first, or the time ran out.
    bool waitMouse(window::Timeout timeout = {});
    /// The last mouse event taken, the first time it is asked for; then its position and whether the left button is
    /// still held.
    MouseState readMouseState();
    /// Moves the mouse pointer to a pixel of the drawing area.
    void movePointer(window::Point to);

    void menufont_enableMenuItem(bool enabled, MenuCommand item);
    void menufont_enableSaveItem(bool enabled) { menufont_enableMenuItem(enabled, MenuCommand::Save); }
    bool isEnabled(MenuCommand item) const { return !greyed_.contains(item); }
    /// While locked, as it is at first, the current-project dialog offers no switch.
    void setProjectSwitchLock(bool locked) { projectSwitchLock_ = locked; }

    /// Releases the single-instance guard, so that a successor may start. The window stays until the shell is
    /// destroyed, which also calls this.
    void Endmsk();

private:
    std::optional<ShellEvent> translate(const window::Event& event, std::string_view fieldText);
    std::optional<ShellEvent> carryOut(MenuCommand command, std::string_view fieldText);
    ShellEvent noteMouse(const window::MouseEvent& event);

    std::string programCode_;
    Display display_;
    std::unique_ptr<window::Window> window_;
    ShellHooks hooks_;
    std::deque<window::Event> deferred_; // passed over by waitMouse
    std::set<MenuCommand> greyed_;
    MouseState mouse_;
    bool leftHeld_ = false;
    bool projectSwitchLock_ = true;
};

/// Sets the window up from vestrix.ini. Ends the program when another one of the suite is running.
std::unique_ptr<Shell> iniqwwin_init(const ShellSetup& setup);

/// Runs a dialog of dlgpack modally with a procedure of kitbase, and returns what that ends it with (0 without
/// dlgpack): `runDialog(DialogId::TemporarySave, TemporarySpeichernDlg)`.
int runDialog(DialogId id, KitDialogProc procedure, int parameter = 0);

/// Asks whether input that was left unfinished is to be saved.
bool askTemporarySave();

} // namespace vx
